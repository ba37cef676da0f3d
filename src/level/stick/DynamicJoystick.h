#pragma once

#include "level/stick/Joystick.h"

/// The fight's stick. Its invisible base jumps under the finger and is dragged along by it; the child "ShowGround"
/// stays where it is and shows the push.
class DynamicJoystick : public Joystick {
public:
    void describe(engine::Fields& fields) override;

private:
    void onStart() override;
    void onPhysicsStep() override { showHandle->setLocalPosition(handle->localPosition()); }
    void onPress(const engine::PointerEvent& event) override;
    void HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius) override;

    engine::Ref<engine::Node> showHandle;
    float moveThreshold = 1;  ///< The push, in radii, beyond which the base follows.
};
