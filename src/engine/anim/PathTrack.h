#pragma once

#include "engine/anim/BezierPath.h"
#include "engine/scene/Node.h"

namespace engine {

/// A Bézier path laid out in its node's space, and read in the world's.
class PathTrack : public Component {
public:
    void setPath(BezierPath value) { path = std::move(value); }

    float length() const { return path.length(); }
    Vec3 pointAt(float distance, PathEnd end) const { return node().toWorld(path.pointAt(distance, end)); }
    /// Upright, and facing along the path.
    Quat rotationAt(float distance, PathEnd end) const {
        return node().rotation() * lookRotation(path.directionAt(distance, end));
    }
    float distanceNearest(Vec3 point) const { return path.distanceNearest(node().toLocal(point)); }

private:
    BezierPath path;
};

}  // namespace engine
