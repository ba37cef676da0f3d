#include "level/stick/Joystick.h"

#include "core/log/Debugger.h"
#include "engine/ui/Canvas.h"
#include "level/LevelManger.h"

using namespace engine;

namespace {

/// A touch that travels further than this is no tap.
constexpr float kFlickTravel = 10;
/// The aim marker shows for no longer than this, and a later release is no flick.
constexpr float kAimSeconds = 0.8f;

constexpr Vec2 kCentre{0.5f, 0.5f};

LevelManger& director() {
    return *LevelManger::instance;
}

}  // namespace

void Joystick::describe(Fields& fields) {
    fields("background", background)("handle", handle)("handleRange", handleRange)("deadZone", deadZone);
    fields("axisOptions", axisOptions)("snapX", snapX)("snapY", snapY);
}

void Joystick::onStart() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    if (!node().getAbove<Canvas>())
        Debugger::LogError("The Joystick is not placed inside a canvas");
    background->rect().setPivot(kCentre);
    handle->rect().setAnchors(kCentre, kCentre);
    handle->rect().setPivot(kCentre);
    handle->rect().setAnchoredPosition({0, 0});
}

void Joystick::onPress(const PointerEvent& event) {
    dragInTm = 0;
    IsFastSlide = true;
    clickDnTm = clickMaxInTm;
    UpdatePositiion(event.position);
}

void Joystick::onDrag(const PointerEvent& event) {
    director().OnSetPlayPrintVis(true);
    UpdatePositiion(event.position);
}

void Joystick::onRelease(const PointerEvent& event) {
    const bool isFlick =
        IsFastSlide && dragInTm < kAimSeconds && glm::distance(event.position, event.pressPosition) > kFlickTravel;
    if (isFlick)
        director().followStick();  // a quick one is over before any physics step has turned the hero

    input = {0, 0};
    handle->rect().setAnchoredPosition({0, 0});
    if (!IsConClick)
        director().OnJoySticksUp(false);
    if (IsFastSlide)
        IsConClick = !isFlick;
    if (isFlick)
        director().OnPlayerPrint();
}

void Joystick::onFrame() {
    judgeLeaveContClk();
    dragInTm += deltaTime();
    if (dragInTm > toMvInTm)
        IsFastSlide = false;
    if (!IsFastSlide || dragInTm >= kAimSeconds)
        director().OnSetPlayPrintVis(false);
}

// The attack outlasts its time for as long as the hero is still on his way to a target.
void Joystick::judgeLeaveContClk() {
    if (!IsConClick || (clickDnTm -= deltaTime()) > 0 || director().IsHeroFinding())
        return;
    IsConClick = false;
    director().isStopAtk = true;
}

void Joystick::UpdatePositiion(Vec2 pointer) {
    const Vec2 radius = background->rect().size() / 2.0f;
    input = (pointer - Vec2(background->position())) / radius;
    FormatInput();
    HandleInput(glm::length(input), normalized(input), radius);
    handle->rect().setAnchoredPosition(input * radius * handleRange);
}

void Joystick::FormatInput() {
    if (axisOptions == AxisOptions::Horizontal)
        input.y = 0;
    else if (axisOptions == AxisOptions::Vertical)
        input.x = 0;
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2 /*radius*/) {
    if (magnitude <= deadZone)
        input = {0, 0};
    else if (magnitude > 1)
        input = normalised;
}

// With both axes free there are eight directions, each 45 degrees wide.
float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    constexpr float kHalfSector = 22.5f;
    const float offLevel = std::abs(angleBetween(input, Vec2(0, 1)) - 90);
    const bool isAcrossAxis =
        snapAxis == AxisOptions::Horizontal ? offLevel > 90 - kHalfSector : offLevel < kHalfSector;
    return axisOptions == AxisOptions::Both && isAcrossAxis ? 0 : glm::sign(value);
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
    const Rect& area = node().rect();
    const std::optional<Vec2> local = area.screenToLocal(screenPoint);
    return local ? *local + (area.pivot() - background->rect().anchorMax()) * area.size() : Vec2(0);
}
