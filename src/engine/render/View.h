#pragma once

#include "engine/base/Math.h"

namespace engine {

/// A camera's pose and lens at one moment.
struct View {
    /// `fieldOfView` is vertical, in degrees; `aspect` is width over height.
    View(const Mat4& pose, float fieldOfView, float aspect, float nearClip, float farClip);

    /// Whether any of a sphere may be in view.
    bool sees(Vec3 centre, float radius) const;
    /// Where a point shows, from (-1, -1) at the bottom left to (1, 1); z is its distance ahead.
    Vec3 project(Vec3 point) const;
    /// The inverse of `project`.
    Vec3 unproject(Vec3 shown) const;

    Vec3 eye, right, up, forward;
    Vec2 spread;  ///< Half the width and height of what is seen one unit ahead.
    float nearClip, farClip;
    Mat4 toClip;
};

}  // namespace engine
