#pragma once

#include <functional>

#include "engine/render/Painter.h"
#include "engine/render/gl/WorldPass.h"

namespace engine::gl {

/// Paints the overlay: gathers triangles until the clip changes, then draws them in as few calls as it can.
class ScreenPass : public Painter {
public:
    ScreenPass(Device& device, WorldPass& world) : device(device), world(world) {}

    /// `samples` are for the camera views in it.
    void draw(const std::function<void(Painter&)>& paint, const Target& output, int samples);

    float pixelsPerUnit() const override;
    void triangles(const Paint& paint, std::span<const Vertex> vertices,
                   std::span<const std::uint16_t> indices) override;
    void cameraView(const Camera& camera, const ScreenArea& area, Color tint) override;
    void pushClip(const ScreenArea& area) override;
    void popClip() override;

private:
    void flush();
    void applyClip() const;
    Vec2 toPixels(Vec2 point) const;

    Device& device;
    WorldPass& world;
    const Target* frame = nullptr;
    int viewSamples = 0;
    FlatBatch batch;
    std::vector<ScreenArea> clips;
};

}  // namespace engine::gl
