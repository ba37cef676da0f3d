#pragma once

#include "engine/base/Math.h"

namespace engine {

/// A collider's volume as it lies in the world.
struct Volume {
    enum class Kind { Box, Capsule, Sphere };

    Kind kind = Kind::Sphere;
    Vec3 center{0};
    Quat rotation = kNoRotation;
    /// Half the extent along each of the shape's own axes. A round shape's radius is x; a capsule runs along y.
    Vec3 halfSize{0};
};

/// A box along the world's axes, for telling cheaply that two things cannot touch.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    bool overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }

    /// Everything this box passes over when it moves by `motion`.
    Bounds swept(Vec3 motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }

    Bounds grown(float margin) const { return {min - margin, max + margin}; }
};

}  // namespace engine
