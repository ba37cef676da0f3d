#pragma once

#include <vector>

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;

/// Looks at the world the way that its node faces.
class Camera : public Component {
public:
    /// The enabled camera that draws to the screen first, or none.
    static Camera* main();

    void describe(Fields& fields) override;

    /// In screen units; z is the distance ahead of the camera, negative behind it.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;

    bool shows(const Node& other) const;
    bool drawsToScreen() const { return !inPanel && !layers.empty(); }
    /// The view between two physics steps, for a picture of that width over height.
    View drawnView(float aspect) const;

    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearClip = 2;
    float farClip = 400;
    std::vector<int> layers{0};  ///< With none it draws nothing and costs nothing.
    int order = 0;               ///< A higher one draws over a lower one.
    bool inPanel = false;        ///< Drawn only where a CameraView of the UI shows it.

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    View screenView() const;

    const Material* sky = nullptr;  ///< Becomes the stage's when the camera is created.
};

}  // namespace engine
