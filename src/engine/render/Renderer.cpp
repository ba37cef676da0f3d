#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/os/OffscreenContext.h"
#include "engine/render/Stage.h"
#include "engine/render/gl/ScreenPass.h"

namespace engine {

namespace {

constexpr int kSmoothSamples = 4;

/// The largest picture of the screen's shape that fits in a window.
PixelSize letterboxed(PixelSize window) {
    const float scale = std::min(float(window.width) / kScreenSize.x, float(window.height) / kScreenSize.y);
    const Vec2 size = glm::max(glm::round(kScreenSize * scale), 1.0f);
    return {int(size.x), int(size.y)};
}

}  // namespace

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
    drawFrame(size, false).copyToWindow((window.width - size.width) / 2, (window.height - size.height) / 2);
}

Bitmap Renderer::capture(PixelSize size) {
    const PixelSize shown = letterboxed(size);
    Bitmap picture(size, {0, 0, 0, 255});
    picture.paste(drawFrame(shown, true).read(), (size.width - shown.width) / 2, (size.height - shown.height) / 2);
    return picture;
}

void Renderer::drawUnseen(PixelSize size) {
    drawFrame(letterboxed(size), false);
    glFinish();
}

Vec2 Renderer::windowToScreen(Vec2 pixel, PixelSize window) {
    const PixelSize shown = letterboxed(window);
    const Vec2 fromCentre = pixel - Vec2(window.width, window.height) / 2.0f;
    return kScreenSize * (fromCentre / Vec2(shown.width, -shown.height) + 0.5f);
}

const gl::Target& Renderer::drawFrame(PixelSize size, bool alwaysSmooth) {
    if (!passes) {
        ensureGlContext();
        passes = std::make_unique<Passes>();
    }
    beforeDrawing.emit();
    auto& [device, world, screen] = *passes;
    // Multisampling is all but free on a GPU, and doubles the cost of a frame without one.
    const int samples = alwaysSmooth || !device.isSoftware() ? kSmoothSamples : 0;
    device.dropIdleTargets();
    const gl::Target& frame = device.target(gl::Device::Use::Frame, size, 0);
    world.draw(Stage::get().screenCameras(), gl::Device::Use::Frame, frame, samples);
    if (overlay)
        screen.draw(overlay, frame, samples);
    return frame;
}

}  // namespace engine
