/*
 * Moves the base under the finger on a press and drags it along once the push passes the
 * threshold, leaving limits and gestures to Joystick.
 */
#include "level/stick/DynamicJoystick.h"

using namespace engine;

void DynamicJoystick::describe(Fields& fields) {
    Joystick::describe(fields);
    fields("moveThreshold", moveThreshold);
}

void DynamicJoystick::onStart() {
    moveThreshold = std::abs(moveThreshold);
    Joystick::onStart();
    background->hide();
    showHandle = node().at("ShowGround/Handle");
}

void DynamicJoystick::onPress(const PointerEvent& event) {
    // Comes before Joystick::onPress, which measures the push from the base's position.
    background->rect().setAnchoredPosition(ScreenPointToAnchoredPosition(event.position));
    Joystick::onPress(event);
}

void DynamicJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
    // With a threshold of 1, a push of 1.5 radii shifts the base by half a radius.
    if (Rect& base = background->rect(); magnitude > moveThreshold)
        base.setAnchoredPosition(base.anchoredPosition() + normalised * (magnitude - moveThreshold) * radius);
    Joystick::HandleInput(magnitude, normalised, radius);
}
