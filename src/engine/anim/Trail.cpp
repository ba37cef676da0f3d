#include "engine/anim/Trail.h"

#include "engine/anim/Curve.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Points nearer to each other than this would give the ribbon no steady direction.
constexpr float kShortestStep = 0.1f;

}  // namespace

void Trail::describe(Fields& fields) {
    Visual::describe(fields);
    fields("life", life)("width", width)("sprite", sprite)("blend", blend)("color", color);
    fields("widths", widths)("alphas", alphas)("colors", colors);
    if (life <= 0 || widths.empty() || alphas.empty() || colors.empty())
        fields.fail("a trail needs a life above 0, and a value in each curve");
}

void Trail::onDisable() {
    Visual::onDisable();
    clear();
}

void Trail::onLateFrame() {
    const double now = GameTime::get().now();
    const Vec3 here = node().drawMatrix()[3];
    if (points.empty() || glm::distance(points.front().position, here) >= kShortestStep)
        points.push_front({here, now});
    // One point that is too old stays, so that the tail thins out to nothing and does not end in a jump.
    while (points.size() > 1 && now - points[points.size() - 2].time > life)
        points.pop_back();
}

void Trail::draw(DrawList& list) {
    if (points.size() < 2)
        return;
    const double now = GameTime::get().now();
    const float halfWidth = width * node().scale().x / 2;
    std::vector<Vertex> ribbon;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 position = points[i].position;
        const Vec3 heading = points[i ? i - 1 : 0].position - points[std::min(i + 1, points.size() - 1)].position;
        const float age = std::min(float(now - points[i].time) / life, 1.f);
        const Vec3 side = normalized(glm::cross(heading, list.eye() - position)) * halfWidth * valueAlong(widths, age);
        Color tint = color * valueAlong(colors, age);
        tint.a *= valueAlong(alphas, age);
        ribbon.push_back({position + side, {age, 0}, tint});
        ribbon.push_back({position - side, {age, 1}, tint});
    }
    list.strip({.texture = sprite, .blend = blend}, ribbon);
}

}  // namespace engine
