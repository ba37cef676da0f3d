/*
 * Renders one frame at a time into an offscreen target, then copies it to the window, reads it
 * into a bitmap or just waits for it. All three ways fit the screen's shape into the given size
 * and go through drawFrame, which draws the world first and the overlay over it. The GL objects
 * are made by readyPasses, so nothing may use the passes before that has run.
 */
#include "engine/render/Renderer.h"

#include <chrono>

#include <GLES3/gl3.h>

#include "engine/os/OffscreenContext.h"
#include "engine/render/Stage.h"
#include "engine/render/gl/ScreenPass.h"

namespace engine {

namespace {

// Multisampling is all but free on a GPU. Without one it adds half to a frame, so it is given up if frames run late.
constexpr int kSmoothSamples = 4;
constexpr std::chrono::milliseconds kSlowFrame{14};
constexpr int kMostSlowFrames = 30;

/// The largest picture of the screen's shape that fits in a window.
PixelSize letterboxed(PixelSize window) {
    // The tighter side decides: a window 2 times the screen's width but 1.5 times its height gives
    // a scale of 1.5 and bars at the sides.
    const float scale = std::min(float(window.width) / kScreenSize.x, float(window.height) / kScreenSize.y);
    // At least one pixel each way, so that a window of no size still gives a target that can be
    // made.
    const Vec2 size = glm::max(glm::round(kScreenSize * scale), 1.0f);
    return {int(size.x), int(size.y)};
}

}  // namespace

// The device comes first because both passes are built on it, and so it is also destroyed last.
struct Renderer::Passes {
    gl::Device device;
    gl::WorldPass world{device};
    gl::ScreenPass screen{device, world};
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::setOverlay(std::function<void(Painter&)> paint) {
    overlay = std::move(paint);
}

void Renderer::draw(PixelSize window) {
    const PixelSize size = letterboxed(window);
    const bool smooth = slowFrames < kMostSlowFrames;
    const auto start = std::chrono::steady_clock::now();
    drawFrame(size, smooth).copyToWindow((window.width - size.width) / 2, (window.height - size.height) / 2);
    // Without glFinish the clock would stop when the commands are queued, not when they are done.
    if (smooth && passes->device.isSoftware()) {
        glFinish();
        // 20 slow frames, 5 fast ones and 15 slow ones count 20, 15, 30. At 30 `smooth` turns
        // false and this block is no longer reached, so smoothing stays off.
        slowFrames = std::max(0, slowFrames + (std::chrono::steady_clock::now() - start > kSlowFrame ? 1 : -1));
    }
}

Bitmap Renderer::capture(PixelSize size) {
    const PixelSize shown = letterboxed(size);
    Bitmap picture(size, {0, 0, 0, 255});
    picture.paste(drawFrame(shown, true).read(), (size.width - shown.width) / 2, (size.height - shown.height) / 2);
    return picture;
}

void Renderer::drawUnseen(PixelSize size) {
    drawFrame(letterboxed(size), !readyPasses().device.isSoftware());
    glFinish();
}

Vec2 Renderer::windowToScreen(Vec2 pixel, PixelSize window) {
    const PixelSize shown = letterboxed(window);
    const Vec2 fromCentre = pixel - Vec2(window.width, window.height) / 2.0f;
    // The negative height turns y around, as pixels count down and the screen counts up. A pixel
    // in the bars gives a point outside the screen.
    return kScreenSize * (fromCentre / Vec2(shown.width, -shown.height) + 0.5f);
}

Renderer::Passes& Renderer::readyPasses() {
    if (!passes) {
        // The device calls GL in its constructor, so the context has to be there first.
        ensureGlContext();
        passes = std::make_unique<Passes>();
    }
    return *passes;
}

const gl::Target& Renderer::drawFrame(PixelSize size, bool smooth) {
    // Listeners go before the cameras are collected, so what they change shows in this very frame.
    beforeDrawing.emit();
    auto& [device, world, screen] = readyPasses();
    const int samples = smooth ? kSmoothSamples : 0;
    device.dropIdleTargets();
    const gl::Target& frame = device.target(gl::Device::Use::Frame, size, 0);
    world.draw(Stage::get().screenCameras(), gl::Device::Use::Frame, frame, samples);
    if (overlay)
        screen.draw(overlay, frame, samples);
    return frame;
}

}  // namespace engine
