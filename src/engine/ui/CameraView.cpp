/*
 * Maps the node's rectangle to the screen and has the painter put the camera's picture there,
 * tinted.
 */
#include "engine/ui/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/ui/Brush.h"

namespace engine {

void CameraView::describe(Fields& fields) {
    Graphic::describe(fields);
    fields("camera", camera);
}

void CameraView::paint(Brush& brush) const {
    if (!camera || !camera->active())
        return;
    const Box2 bounds = node().rect().bounds();
    // A mirrored node swaps the corners, hence the min and max below.
    const Vec2 a = brush.toScreen(bounds.min), b = brush.toScreen(bounds.max);
    brush.painter().cameraView(*camera, {glm::min(a, b), glm::max(a, b)}, brush.tinted(color));
}

}  // namespace engine
