#pragma once

#include "engine/render/Bitmap.h"

namespace engine::gl {

/// A picture on the GPU to draw into, with depth and stencil. Row 0 is the bottom one.
class Target {
public:
    /// With `samples` above zero edges are smoothed, but the picture must be copied out before it can be read.
    Target(PixelSize size, int samples);
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    PixelSize size() const { return extent; }

    /// Directs drawing to all of it.
    void bind() const;
    void bindAsTexture() const;
    /// Copies to a target of the same size, and leaves that one bound.
    void copyTo(const Target& other) const;
    /// Copies into the window with its bottom left corner at (x, y), on black.
    void copyToWindow(int x, int y) const;
    Bitmap read() const;

private:
    PixelSize extent;
    unsigned framebuffer = 0;
    unsigned texture = 0;
    unsigned sampledColor = 0;
    unsigned depth = 0;
};

}  // namespace engine::gl
