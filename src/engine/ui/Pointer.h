#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// The finger, which the mouse's left button stands in for; and its right button, which can only be polled.
enum class PointerButton { Primary, Secondary };

/// The one finger, in screen units. What is fed in waits for the start of the next frame, and is then handed to the
/// controls in order. From the request for a scene change until the new scene is up, it is dropped.
class Pointer : public Service<Pointer> {
public:
    // Feeding

    void press(Vec2 point, PointerButton button = PointerButton::Primary);
    void move(Vec2 point);
    void release(Vec2 point, PointerButton button = PointerButton::Primary);

    // Polling; it sees the finger even while a control has it

    Vec2 position() const { return event.position; }
    /// How far it has moved in this frame, leaving out the leap to a new touch.
    Vec2 delta() const { return moved; }
    bool isDown(PointerButton button = PointerButton::Primary) const { return buttons[int(button)].down; }
    bool wentDown(PointerButton button = PointerButton::Primary) const { return buttons[int(button)].wentDown; }
    bool wentUp(PointerButton button = PointerButton::Primary) const { return buttons[int(button)].wentUp; }

    // For a handler that does not want to keep its event to itself

    /// From `onPress`: what lies beneath the sub-tree `cover` gets the whole touch too, with its drags and its click.
    void passPressBelow(const Node& cover);
    /// From a click: clicks what lies beneath the sub-tree `cover` too.
    void passClickBelow(const Node& cover);

    /// Delivers what was fed in. The engine calls it.
    void update();

private:
    struct Input {
        enum { Press, Move, Release } kind;
        Vec2 point;
        PointerButton button;
    };
    struct ButtonState {
        bool down = false, wentDown = false, wentUp = false;
    };
    /// The controls that one touch has taken hold of.
    struct Grip {
        Ref<Node> pressed, dragged;
        Ref<const Node> cover;
        bool dragging = false;
    };

    void deliver(const Input& input);
    void moveTo(Vec2 point);
    void takeHold(const Node* cover);
    void drag(Grip& grip);
    void letGo(bool mayClick);

    std::vector<Input> waiting;
    PointerEvent event;
    Vec2 moved{0};
    std::array<ButtonState, 2> buttons;
    std::deque<Grip> grips;
    bool interrupted = false;
};

}  // namespace engine
