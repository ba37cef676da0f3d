#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/render/Paint.h"

namespace engine {

class Camera;

/// An upright rectangle in screen units.
struct ScreenArea {
    Vec2 min{0};
    Vec2 max = kScreenSize;

    bool operator==(const ScreenArea&) const = default;
};

/// Draws flat triangles over the world, in screen units and in the order given. Both faces show.
/// A texture must stay alive until the frame has been drawn.
class Painter {
public:
    virtual ~Painter() = default;

    /// Real pixels per screen unit, for rasterising glyphs and drawings sharply.
    virtual float pixelsPerUnit() const = 0;

    virtual void triangles(const Paint& paint, std::span<const Vertex> vertices,
                           std::span<const std::uint16_t> indices) = 0;
    /// The corners go round the quad, either way.
    void quad(const Paint& paint, const std::array<Vertex, 4>& corners) { triangles(paint, corners, kQuadIndices); }

    /// Shows what a camera sees in `area`, on a clear ground: a model in a panel, or the hero above a dark cover.
    virtual void cameraView(const Camera& camera, const ScreenArea& area, Color tint) = 0;

    /// Until the matching popClip, draws only where `area` and the enclosing clips overlap.
    virtual void pushClip(const ScreenArea& area) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
