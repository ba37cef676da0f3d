/*
 * Remembers when each ground warning was first seen and tells whether a point is too near one.
 * `look` has to be called regularly, since `threatens` only reads the sightings it keeps, and a
 * warning counts only once its reaction time has passed.
 */
#include "playtest/Danger.h"

#include "engine/render/Stage.h"
#include "engine/render/shapes/GroundShape.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.25;
constexpr float kMargin = 2;
// The point itself and four around it are tested, so a point 6.5 from the centre of a full circle
// of radius 5, along one of these axes, is threatened: its neighbour is at 4.5.
constexpr std::array kSurroundings{kZero, kRight, -kRight, kForward, -kForward};

bool covers(const GroundShape& shape, Vec3 point) {
    const Vec3 local = flat(shape.node().toLocal(withY(point, shape.node().position().y)));
    // A bar starts at its node and runs along local x, with half its width on either side.
    if (shape.bar)
        return local.x >= 0 && local.x <= shape.bar->x && std::abs(local.z) <= shape.bar->y / 2;
    return glm::length(local) <= shape.radius && angleBetween(local, kForward) <= shape.angle / 2;
}

}  // namespace

void Danger::look() {
    // A warning found inactive is forgotten, so its reaction time starts over if it returns.
    std::erase_if(sightings, [](const Sighting& seen) { return !seen.shape || !seen.shape->active(); });
    for (Visual* visual : Stage::get().visuals) {
        auto* shape = visual->node().tag == "Warning" ? dynamic_cast<GroundShape*>(visual) : nullptr;
        if (shape && std::ranges::count(sightings, Ref(shape), &Sighting::shape) == 0)
            sightings.push_back({shape, GameTime::get().now()});
    }
}

bool Danger::threatens(Vec3 point) const {
    return std::ranges::any_of(sightings, [&](const Sighting& seen) {
        return GameTime::get().now() - seen.since >= kReactionSeconds &&
               std::ranges::any_of(kSurroundings,
                                   [&](Vec3 side) { return covers(*seen.shape, point + side * kMargin); });
    });
}

}  // namespace playtest
