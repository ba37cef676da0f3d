/*
 * Moves a creature's hull in short strides, backs it out of whatever it meets, and writes the
 * outcome to the node. Positions that the game writes are retraced later by holdAtWalls, starting
 * at heldAt, whereas walk resolves its displacement at once. Shoves from other creatures gather in
 * pushed until holdAtWalls hands them to the node. Both paths rely on hulls and walls brought up
 * to date by Physics::refit.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Enough rounds to come to rest in a sharp corner, where leaving one wall leads into the other.
constexpr int kMostRounds = 8;
constexpr float kNegligiblePush = 0.001f;

/// The way from an earlier position; nothing if there is none or the node was placed anew.
Vec3 wayFrom(const std::optional<Vec3>& earlier, Vec3 position) {
    // A way of 40 still counts as walked; one of 41 is a placement and yields zero.
    return earlier && glm::distance(*earlier, position) <= Body::kLongestMove ? position - *earlier : kZero;
}

}  // namespace

void Body::teleport(Vec3 position) {
    carry(position);
    node().skipInterpolation();
}

void Body::carry(Vec3 position) {
    node().setPosition(position);
    // Without an earlier position there is no way to retrace, so neither walls nor triggers see
    // the jump.
    heldAt = lastStepAt = std::nullopt;
}

void Body::onEnable() {
    heldAt = lastStepAt = std::nullopt;
    Physics::get().add(*this);
}

void Body::onDisable() {
    Physics::get().remove(*this);
}

void Body::refit() {
    if (!collider)
        collider = node().get<Collider>();
    if (!collider)
        return;
    collider->body = this;
    collider->hull.fit(collider->worldVolume());
}

void Body::walk(Vec3 displacement) {
    Physics& physics = Physics::get();
    physics.refit();
    if (!collider || !active()) {
        node().setPosition(node().position() + displacement);
        return;
    }
    // Settles earlier writes to the node first, so that the displacement starts where the walls
    // allow.
    if (hasMovedSinceHeld())
        holdAtWalls();

    const bool solid = collider->active() && !collider->isTrigger();
    const Bounds reach = collider->hull.bounds().grown(glm::length(displacement));
    const Vec3 correction = slide(displacement, physics.obstacles(*collider, reach, solid));
    node().setPosition(node().position() + displacement + correction);
    heldAt = node().position();
}

void Body::push(Vec3 offset) {
    pushed += offset;
    collider->hull.moveBy(offset);
}

bool Body::hasMovedSinceHeld() const {
    return heldAt && *heldAt != node().position();
}

void Body::holdAtWalls() {
    Hull& hull = collider->hull;
    const Vec3 way = wayFrom(heldAt, node().position()) + pushed;
    // The hull stands at the far end. Its start is one length of the way back, and sliding may
    // lead as far again from there, hence twice.
    const auto walls = Physics::get().obstacles(*collider, hull.bounds().grown(2 * glm::length(way)), false);
    if (!walls.empty()) {
        hull.moveBy(-way);
        pushed += slide(way, walls);
    }
    if (pushed != kZero)
        node().setPosition(node().position() + pushed);
    pushed = kZero;
    heldAt = node().position();
}

Vec3 Body::slide(Vec3 displacement, std::span<Collider* const> obstacles) {
    const int strides = collider->hull.stridesFor(displacement);
    const Vec3 stride = displacement / static_cast<float>(strides);
    Vec3 correction{0};
    for (int i = 0; i < strides; ++i) {
        collider->hull.moveBy(stride);
        correction += backOut(stride, obstacles);
    }
    return correction;
}

Vec3 Body::backOut(Vec3 stride, std::span<Collider* const> obstacles) {
    Hull& hull = collider->hull;
    Vec3 correction{0};
    bool atRest = false;
    for (int round = 0; round < kMostRounds && !atRest; ++round) {
        atRest = true;
        for (Collider* obstacle : obstacles) {
            const auto overlap = hull.groundPenetration(obstacle->hull);
            if (!overlap)
                continue;
            // Noted before the push is weighed, so that a body merely resting against an obstacle
            // stays in touch.
            Physics::get().noteTouch(*collider, *obstacle);
            float distance = overlap->depth - Physics::kRestingDepth;
            // With a stride of 0.25 straight at a creature and a distance of 0.49, the mover
            // retreats only 0.25. When it is moving away the result is negative and nothing
            // happens.
            if (obstacle->body)  // a creature bars the way, but shoves nobody
                distance = std::min(distance, -glm::dot(stride + correction, overlap->normal));
            if (distance < kNegligiblePush)
                continue;
            hull.moveBy(overlap->normal * distance);
            correction += overlap->normal * distance;
            atRest = false;
        }
    }
    return correction;
}

void Body::finishStep() {
    holdAtWalls();
    // holdAtWalls has just set heldAt, so it holds a value here.
    travelled = wayFrom(lastStepAt, *heldAt);
    lastStepAt = heldAt;
}

}  // namespace engine
