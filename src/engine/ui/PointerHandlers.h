#pragma once

#include "engine/base/Math.h"

namespace engine {

/// In screen units.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

/// For a component that hears presses on its node's graphic, and on those below it that have no handler nearer.
class PressHandler {
public:
    virtual void onPress(const PointerEvent&) {}
    /// Wherever the finger lifts, or as soon as another node takes the drag.
    virtual void onRelease(const PointerEvent&) {}
    /// After `onRelease`, if the finger lifted over the node that it pressed.
    virtual void onClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// For a component that hears drags which begin on its node's graphic, or on those below it.
class DragHandler {
public:
    /// How far the finger has to travel before it is a drag.
    virtual float dragThreshold() const { return 10; }

    virtual void onDragBegin(const PointerEvent&) {}
    /// For every move, wherever the finger goes; the first follows `onDragBegin` at once.
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace engine
