#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Device.h"

namespace engine {
class Camera;
}

namespace engine::gl {

/// Draws what cameras see: floors, the sky behind, shadows, solids, and what is translucent.
class WorldPass {
public:
    explicit WorldPass(Device& device) : device(device) {}

    /// Draws the cameras in their order and leaves `output` bound. With none the picture is only cleared.
    /// For a panel there is no sky, fog or vignette, and what nothing covers stays clear.
    void draw(std::span<const Camera* const> cameras, Device::Use use, const Target& output, int samples);

private:
    void drawCamera(const Camera& camera, const Material* sky);
    void gather(const Camera& camera);
    void drawFloors();
    void drawShadows();
    void drawSolids();
    void drawSky(const Material& sky);
    void drawTranslucent();
    const Program& useLit(Shaders::Kind kind, unsigned features);

    Device& device;
    DrawList list;
    PixelSize size;
    bool inPanel = false;
};

}  // namespace engine::gl
