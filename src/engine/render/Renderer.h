#pragma once

#include <functional>
#include <memory>

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/base/Signal.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Painter;
namespace gl {
class Target;
}

/// Draws frames: the world through its cameras, then the overlay. It touches GL only once it is asked for a frame.
class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// What is painted over the world in every frame: the UI.
    void setOverlay(std::function<void(Painter&)> paint);

    /// Draws a frame, letterboxed, into the window of the current GL ES 3.0 context, which needs no depth buffer
    /// and no samples of its own. The caller swaps. Edges are smoothed for as long as the machine keeps up.
    void draw(PixelSize window);
    /// Draws a frame and returns it. Works without a window or a display: `capture({540, 960}).savePng(path)`.
    Bitmap capture(PixelSize size);
    /// Draws a frame to nowhere and waits until it is finished, for measuring. Without a GPU its edges are plain.
    void drawUnseen(PixelSize size);

    /// The point of the screen under a pixel of a letterboxed window, counted from the window's top left corner.
    static Vec2 windowToScreen(Vec2 pixel, PixelSize window);

    /// The moment for work that only matters to a frame that is seen, such as posing bones.
    Signal<> beforeDrawing;

private:
    struct Passes;

    Passes& readyPasses();
    const gl::Target& drawFrame(PixelSize size, bool smooth);

    std::function<void(Painter&)> overlay;
    int slowFrames = 0;              ///< Each fast frame takes one off again.
    std::unique_ptr<Passes> passes;  ///< Made for the first frame.
};

}  // namespace engine
