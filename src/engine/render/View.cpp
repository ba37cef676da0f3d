/*
 * Splits a camera's pose into unit axes and measures points along them, to cull spheres and to
 * turn world points into screen places and back.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// A field of view of 90 degrees and an aspect of 2 give a spread of (2, 1). Transposing the axes
// inverts them, which holds only while they are at right angles.
View::View(const Mat4& pose, float fieldOfView, float aspect, float nearClip, float farClip)
    : eye(pose[3]),
      right(normalized(Vec3(pose[0]))),
      up(normalized(Vec3(pose[1]))),
      forward(normalized(Vec3(pose[2]))),
      spread(Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2)),
      nearClip(nearClip),
      farClip(farClip),
      toClip(glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip) *
             glm::translate(glm::transpose(Mat4(glm::mat3(right, up, forward))), -eye)) {}

bool View::sees(Vec3 centre, float radius) const {
    const Vec3 offset = centre - eye;
    const float ahead = glm::dot(offset, forward);
    const auto within = [&](Vec3 axis, float slope) {
        // The sides slant, so a sphere reaches further along the axis than its radius: with slope
        // 1, distance 10 and radius 1 the limit is about 11.41.
        return std::abs(glm::dot(offset, axis)) <= ahead * slope + radius * std::sqrt(1 + slope * slope);
    };
    return ahead + radius >= nearClip && ahead - radius <= farClip && within(right, spread.x) && within(up, spread.y);
}

Vec3 View::project(Vec3 point) const {
    const Vec3 offset = point - eye;
    const float ahead = glm::dot(offset, forward);
    // Level with the eye there is nothing to divide by; behind it `ahead` is negative and x and y
    // come out mirrored.
    if (ahead == 0)
        return Vec3(0);
    return {Vec2(glm::dot(offset, right), glm::dot(offset, up)) / (spread * ahead), ahead};
}

Vec3 View::unproject(Vec3 shown) const {
    return eye + (forward + right * (shown.x * spread.x) + up * (shown.y * spread.y)) * shown.z;
}

}  // namespace engine
