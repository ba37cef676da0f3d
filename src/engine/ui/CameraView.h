#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Camera;

/// Shows what a camera sees, on a clear ground and in panel order: a model on a page, or the hero above a dark cover.
/// While the camera is hidden it shows nothing.
class CameraView : public Graphic {
public:
    CameraView() { blocksTouches = false; }
    void describe(Fields& fields) override;
    void paint(Brush& brush) const override;

    Ref<Camera> camera;
};

}  // namespace engine
