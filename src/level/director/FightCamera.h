#pragma once

#include "engine/scene/Node.h"

/// Keeps the main camera, on its node, behind the hero. The fight's other cameras are its children.
class FightCamera : public engine::Component {
public:
    void describe(engine::Fields& fields) override { fields("cameraOffset", cameraOffset)("upCamera", upCamera); }

    /// Goes there at once.
    void follow(engine::Node& hero);
    /// Every physics step.
    void UpdateCameraPos();
    engine::Vec3 CalCmePosByPlayer() const { return player->position() + cameraOffset; }
    void SetCameraIsFollow(bool flag) { isCameraFollow = flag; }
    /// Glides to the hero, and follows him from then on.
    void CameraDoMove(float tm);

    /// Leaves the hero for a closer look, until `moveBack`.
    void moveClose(float seconds);
    void moveBack(float seconds, engine::Callback then);

    /// The camera that draws the hero above the ultimate's cover.
    void SetUpCameraActive(bool flag) const { upCamera->setActive(flag); }

private:
    void onCreate() override { SetUpCameraActive(false); }

    engine::Vec3 cameraOffset{0, 32, -45};
    engine::Ref<engine::Node> upCamera, player;
    bool isCameraFollow = true;
    engine::Vec3 startSlowCmePos{0};
};
