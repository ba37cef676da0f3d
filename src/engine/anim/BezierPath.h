#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// What a distance beyond either end of a path means.
enum class PathEnd { Loop = 0, Reverse = 1, Stop = 2 };

/// A smooth curve through waypoints, measured along its length so that it can be travelled at an even speed.
class BezierPath {
public:
    BezierPath() = default;
    BezierPath(std::span<const Vec3> waypoints, bool closed);

    float length() const { return samples.empty() ? 0 : samples.back().distance; }
    Vec3 pointAt(float distance, PathEnd end) const;
    /// The unit direction of travel from the first waypoint to the last; zero on a path without length.
    Vec3 directionAt(float distance, PathEnd end) const;
    /// The distance along the path at which it comes nearest to `point`.
    float distanceNearest(Vec3 point) const;

private:
    struct Sample {
        Vec3 point;
        Vec3 direction;
        float distance;
    };
    Sample sampleAt(float distance, PathEnd end) const;

    std::vector<Sample> samples;
};

}  // namespace engine
