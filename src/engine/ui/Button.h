#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// Clicks when a finger presses a graphic on or below its node and lifts there. It sinks in while it is held.
class Button : public Group, public PressHandler {
public:
    void describe(Fields& fields) override { fields("interactable", interactable)("sinks", sinks); }
    void affect(Surroundings& surroundings) const override;

    Signal<> clicked;
    /// If not, it still swallows the touch.
    bool interactable = true;

private:
    void onPress(const PointerEvent&) override;
    void onRelease(const PointerEvent&) override;
    void onClick(const PointerEvent&) override;
    void onDisable() override;

    bool sinks = true;
    float depth = 0;  // 0..1
    Tween rising;
};

}  // namespace engine
