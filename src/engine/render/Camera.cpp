/*
 * Turns a camera component into views for drawing and for converting points, and keeps the stage's
 * list of enabled cameras. Enabling adds a camera to that list and disabling removes it, so main()
 * finds only enabled ones.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Stage.h"
#include "engine/scene/Node.h"

namespace engine {

Camera* Camera::main() {
    Camera* first = nullptr;
    // The comparison is strict, so among cameras of equal order the one enabled first wins.
    for (Camera* camera : Stage::get().cameras)
        if (camera->drawsToScreen() && (!first || camera->order < first->order))
            first = camera;
    return first;
}

void Camera::describe(Fields& fields) {
    fields("fieldOfView", fieldOfView)("nearClip", nearClip)("farClip", farClip);
    fields("layers", layers)("order", order)("inPanel", inPanel)("sky", sky);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 shown = screenView().project(point);
    // Projected x and y run from -1 to 1, so 0 lands in the middle of the screen; z passes through
    // unchanged.
    return {(Vec2(shown) + 1.0f) / 2.0f * kScreenSize, shown.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    return screenView().unproject({Vec2(point) / kScreenSize * 2.0f - 1.0f, point.z});
}

bool Camera::shows(const Node& other) const {
    return std::ranges::find(layers, other.layer) != layers.end();
}

View Camera::drawnView(float aspect) const {
    return {node().drawMatrix(), fieldOfView, aspect, nearClip, farClip};
}

View Camera::screenView() const {
    return {node().matrix(), fieldOfView, kScreenSize.x / kScreenSize.y, nearClip, farClip};
}

void Camera::onCreate() {
    // A camera without a sky leaves the stage's as it is.
    if (sky)
        Stage::get().lighting().sky = sky;
}

void Camera::onEnable() {
    Stage::get().cameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(Stage::get().cameras, this);
}

}  // namespace engine
