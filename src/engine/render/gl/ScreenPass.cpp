/*
 * Paints the overlay in the order in which it is called. Triangles wait in one batch, which is
 * flushed whenever they could no longer be drawn together: before a clip changes, before a camera
 * view and at the end. Positions are in screen units from the bottom left and become pixels of the
 * target only for clips and camera views.
 */
#include "engine/render/gl/ScreenPass.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {

namespace {

const Mat4 kScreenToClip = glm::ortho(0.0f, kScreenSize.x, 0.0f, kScreenSize.y);

}  // namespace

void ScreenPass::draw(const std::function<void(Painter&)>& paint, const Target& output, int samples) {
    // Set before `paint` runs, as its calls come back to this object and read them.
    frame = &output;
    viewSamples = samples;
    batch.clear();
    // The bottom entry stands for no clip: applyClip sets no scissor while it is alone.
    clips.assign(1, ScreenArea{});
    paint(*this);
    flush();
}

float ScreenPass::pixelsPerUnit() const {
    return float(frame->size().height) / kScreenSize.y;
}

void ScreenPass::triangles(const Paint& paint, std::span<const Vertex> vertices,
                           std::span<const std::uint16_t> indices) {
    batch.addTriangles(paint, indices, batch.addVertices(vertices, paint.blend));
}

void ScreenPass::cameraView(const Camera& camera, const ScreenArea& area, Color tint) {
    const Vec2 pixels = toPixels(area.max - area.min);
    // Under one pixel there is nothing to show, and a target could not have that size.
    if (pixels.x < 1 || pixels.y < 1)
        return;
    // What was painted earlier must lie under the view, and the batch has to be empty for the
    // quad.
    flush();
    const Target& picture = device.target(Device::Use::Panel, {int(pixels.x), int(pixels.y)}, 0);
    world.draw(std::array{&camera}, Device::Use::Panel, picture, viewSamples);

    // The world was just drawn into the picture, so drawing is turned back to the frame.
    frame->bind();
    const auto corner = [&](float x, float y) {
        return Vertex{{glm::mix(area.min, area.max, Vec2(x, y)), 0}, {x, y}, tint};
    };
    // The picture is a target and not a Texture that a paint could name, so the quad is drawn by
    // hand instead of through `flush`.
    quad({}, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    applyClip();
    device.shaders.use(Shaders::Kind::Flat, Shaders::Textured).set("toClip", kScreenToClip);
    picture.bindAsTexture();
    device.upload(batch);
    device.drawTriangles(0, batch.indices.size());
    glDisable(GL_SCISSOR_TEST);
    batch.clear();
}

void ScreenPass::pushClip(const ScreenArea& area) {
    flush();
    // A clip never reaches beyond the one around it: 50 to 150 inside 0 to 100 leaves 50 to 100.
    // Areas that do not meet end up with max below min, which applyClip turns into an empty
    // scissor.
    clips.push_back({glm::max(area.min, clips.back().min), glm::min(area.max, clips.back().max)});
}

void ScreenPass::popClip() {
    // The waiting triangles still belong to the clip that is about to go.
    flush();
    clips.pop_back();
}

void ScreenPass::flush() {
    glEnable(GL_BLEND);
    applyClip();
    device.draw(batch, kScreenToClip, nullptr);
    // A scissor left on would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    batch.clear();
}

void ScreenPass::applyClip() const {
    if (clips.size() == 1)
        return;
    const Vec2 corner = toPixels(clips.back().min), extent = glm::max(toPixels(clips.back().max) - corner, 0.0f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(corner.x), GLint(corner.y), GLsizei(extent.x), GLsizei(extent.y));
}

Vec2 ScreenPass::toPixels(Vec2 point) const {
    // Whole pixels, so that areas with a common edge meet without a gap or an overlap.
    return glm::round(point / kScreenSize * Vec2(frame->size().width, frame->size().height));
}

}  // namespace engine::gl
