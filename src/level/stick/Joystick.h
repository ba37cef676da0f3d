#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"

enum class AxisOptions { Both, Horizontal, Vertical };

/// An on-screen stick whose node is its touch area. Besides a direction it tells three gestures apart: a touch that
/// ends within the swipe window is a flick (a roll) if it has moved and a tap (an attack) if not; a longer one is a
/// hold (a walk).
class Joystick : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    void describe(engine::Fields& fields) override;

    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }

    bool IsFastSlide = true;    ///< The swipe window is open.
    bool IsConClick = false;    ///< The hero is to attack.
    float toMvInTm = 0.1f;      ///< Seconds of the swipe window.
    float clickMaxInTm = 0.5f;  ///< Seconds that a tap attacks for.

protected:
    void onStart() override;
    void onPress(const engine::PointerEvent& event) override;
    /// Limits `input`, which has that magnitude and direction; `radius` is the base's.
    virtual void HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius);
    engine::Vec2 ScreenPointToAnchoredPosition(engine::Vec2 screenPoint) const;

    engine::Ref<engine::Node> background, handle;  ///< The base, and the knob inside it.

private:
    void onDrag(const engine::PointerEvent& event) override;
    void onRelease(const engine::PointerEvent& event) override;
    void onFrame() override;

    void UpdatePositiion(engine::Vec2 pointer);
    void FormatInput();
    float SnapFloat(float value, AxisOptions snapAxis) const;
    void judgeLeaveContClk();

    float handleRange = 1;  ///< How far the knob travels, in radii of the base.
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false, snapY = false;

    engine::Vec2 input{0};
    float dragInTm = 0;   ///< Seconds since the last press.
    float clickDnTm = 0;  ///< What is left of the attack.
};

/// A stick whose base stays where it is.
class FixedJoystick : public Joystick {};
