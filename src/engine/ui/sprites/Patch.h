#pragma once

#include <span>

#include "engine/render/Paint.h"
#include "engine/scene/Rect.h"

namespace engine {

/// A piece of a picture: a rectangle, of which straight cuts may leave any convex part.
class Patch {
public:
    Patch(const Box2& area, Vec2 uvAtMin, Vec2 uvAtMax, Color color);

    /// What lies on the side of the line through `point` that `normal` points to. Good for four cuts.
    [[nodiscard]] Patch cut(Vec2 point, Vec2 normal) const;
    [[nodiscard]] Patch faded(float alpha) const;

    std::span<const Vertex> corners() const { return {points.data(), count}; }

private:
    Patch() = default;

    std::array<Vertex, 8> points;
    size_t count = 0;
};

}  // namespace engine
