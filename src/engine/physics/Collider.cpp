/*
 * Turns a collider's local settings and its node's transform into the world volume that a Hull is
 * fitted to. Each shape supplies only its kind and half size.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace engine {

void Collider::describe(Fields& fields) {
    fields("trigger", trigger)("center", localCenter);
}

Volume Collider::worldVolume() const {
    const Node& owner = node();
    return {kind(), owner.toWorld(localCenter), owner.rotation(), halfSize(glm::abs(owner.scale()))};
}

std::optional<float> Collider::rayDistance(Vec3 origin, Vec3 direction, float maxDistance) {
    if (direction == kZero || maxDistance <= 0)
        return std::nullopt;
    // The node may have moved since the last refit, so the hull is fitted anew for this one
    // question.
    hull.fit(worldVolume());
    return hull.rayDistance(origin, glm::normalize(direction), maxDistance);
}

void Collider::onEnable() {
    Physics::get().add(*this);
}

void Collider::onDisable() {
    Physics::get().remove(*this);
}

void BoxCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields("size", localSize);
}

Vec3 BoxCollider::halfSize(Vec3 scale) const {
    return glm::abs(localSize) * scale / 2.f;
}

void SphereCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields("radius", localRadius);
}

Vec3 SphereCollider::halfSize(Vec3 scale) const {
    // A radius of 0.5 under a scale of (1, 2, 3) gives 1.5 on every axis.
    return Vec3{std::abs(localRadius) * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields("radius", localRadius)("height", localHeight);
}

Vec3 CapsuleCollider::halfSize(Vec3 scale) const {
    const float radius = std::abs(localRadius) * std::max(scale.x, scale.z);
    // The half height never falls below the radius: radius 0.5 and height 2 under a scale of (3,
    // 1, 1) give 1.5 all round, a sphere.
    return {radius, std::max(localHeight * scale.y / 2, radius), radius};
}

}  // namespace engine
