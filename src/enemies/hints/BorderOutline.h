#pragma once

#include "engine/scene/Node.h"

/// The walls of a level as lines on the ground, for picking a point between them.
class BorderOutline {
public:
    /// Each active node below `borders` is a bar along its z axis, as long as its local z scale.
    explicit BorderOutline(engine::Node& borders);

    /// A point at least `margin` from the outline's two ends in z and from the walls to its left and right; nothing if
    /// the walls enclose no room.
    std::optional<engine::Vec3> GetRandomPos(float margin) const;

private:
    /// In the ground plane: y stands for the world's z.
    struct Wall {
        engine::Vec2 startPos, endPos;
    };

    /// Where two lines cross. One that only touches the other does not.
    static std::optional<engine::Vec2> TryGetIntersectPoint(const Wall& a, const Wall& b);
    std::vector<engine::Vec2> crossings(const Wall& line) const;

    std::vector<Wall> walls;
    float height;
};
