/*
 * Queues input as it is fed in, and turns it into handler calls in update(). A primary press finds
 * the nodes under the finger and keeps them in a grip; later moves drag the grips, and the release
 * ends them all. Handlers may call back into the pointer while this goes on, so the queue and the
 * grips are taken out of their members before they are worked through.
 */
#include "engine/ui/Pointer.h"

#include "engine/scene/SceneLoader.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

template <class Handler>
Handler* enabledHandler(const Node& node) {
    for (Component& component : node.components())
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.enabled())
            return handler;
    return nullptr;
}

/// The node of the graphic, or the nearest above it, that has such a handler.
template <class Handler>
Node* bubble(const Graphic* graphic) {
    Node* node = graphic ? &graphic->node() : nullptr;
    // A node whose handlers of this kind are all disabled is passed over, and its parent is tried
    // next.
    while (node && !enabledHandler<Handler>(*node))
        node = node->parent();
    return node;
}

/// Also reaches a node that has been hidden since the press: a control must learn that the finger is gone.
template <class Handler>
void send(const Ref<Node>& node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!node)
        return;
    // A hook may change the node's components, so the loop below runs over references gathered
    // beforehand. Whether a component is enabled is asked just before its call, as an earlier hook
    // may have switched it off.
    std::vector<Ref<Component>> components;
    for (Component& component : node->components())
        components.emplace_back(component);
    for (const Ref<Component>& component : components)
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->enabled())
            guarded([&] { (handler->*hook)(event); });
}

}  // namespace

void Pointer::press(Vec2 point, PointerButton button) {
    waiting.push_back({Input::Press, point, button});
}

void Pointer::move(Vec2 point) {
    waiting.push_back({Input::Move, point, PointerButton::Primary});
}

void Pointer::release(Vec2 point, PointerButton button) {
    waiting.push_back({Input::Release, point, button});
}

void Pointer::passPressBelow(const Node& cover) {
    takeHold(&cover);
}

void Pointer::passClickBelow(const Node& cover) {
    // Only a click is sent, at the current position, with no press or release before it.
    send(bubble<PressHandler>(Ui::get().hit(event.position, &cover)), &PressHandler::onClick, event);
}

void Pointer::update() {
    // These last for one update. If a press and its release arrive together, wentDown and wentUp
    // are both true while down is already false.
    moved = Vec2(0);
    for (ButtonState& button : buttons)
        button.wentDown = button.wentUp = false;

    const SceneLoader& loader = SceneLoader::get();
    // The release of a touch that was held when the scene change began may have been dropped. Its
    // grips are ended here, before new input is delivered, and without a click.
    if (interrupted && !loader.changing())
        letGo(false);
    // Input that a handler feeds in meanwhile waits for the next update. The loader is asked again
    // for each input, because a handler can start a scene change, and the rest must then be
    // dropped.
    for (const Input& input : std::exchange(waiting, {}))
        if (!loader.changing())
            deliver(input);
    interrupted = loader.changing();
    // With down cleared, a late release ends nothing, and the next press counts as a new one.
    if (interrupted)
        for (ButtonState& button : buttons)
            button.down = false;
}

void Pointer::deliver(const Input& input) {
    ButtonState& button = buttons[int(input.button)];
    const bool isFinger = input.button == PointerButton::Primary;
    // A press of a button that is already down falls through and counts as a move only, as does a
    // release of one that is not down.
    if (input.kind == Input::Press && !button.down) {
        button.down = button.wentDown = true;
        event.position = input.point;
        // A press on the debug GUI can still be polled, but takes no grip, so no handler hears of
        // it.
        if (isFinger && !DebugGui::get().covers(input.point)) {
            event.pressPosition = input.point;
            takeHold(nullptr);
        }
        return;
    }
    moveTo(input.point);
    if (input.kind == Input::Release && button.down) {
        button.down = false;
        button.wentUp = true;
        if (isFinger)
            letGo(true);
    }
}

void Pointer::moveTo(Vec2 point) {
    if (point == event.position)
        return;
    moved += point - event.position;
    event.position = point;
    for (size_t i = 0; i < grips.size(); ++i)  // NOLINT(modernize-loop-convert): a drag may let go of them all
        drag(grips[i]);
}

void Pointer::takeHold(const Node* cover) {
    const Graphic* touched = Ui::get().hit(event.position, cover);
    // onPress may call passPressBelow(), which comes back here and adds another grip. A deque
    // keeps references to its elements valid when it grows at the end; a vector might move them.
    const Grip& grip = grips.emplace_back(Grip{bubble<PressHandler>(touched), bubble<DragHandler>(touched), cover});
    send(grip.pressed, &PressHandler::onPress, event);
}

void Pointer::drag(Grip& grip) {
    const DragHandler* handler = grip.dragged ? enabledHandler<DragHandler>(*grip.dragged) : nullptr;
    if (!handler || !grip.dragged->activeInScene())
        return;
    if (!grip.dragging) {
        // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), which is
        // exactly 10 away.
        if (glm::distance(event.position, event.pressPosition) < handler->dragThreshold())
            return;
        grip.dragging = true;
        // Emptying pressed makes this its only onRelease and rules out a click in letGo(). A node
        // that handles both keeps its press, and can still be clicked after a drag.
        if (grip.pressed != grip.dragged)
            send(std::exchange(grip.pressed, nullptr), &PressHandler::onRelease, event);
        send(grip.dragged, &DragHandler::onDragBegin, event);
    }
    send(grip.dragged, &DragHandler::onDrag, event);
}

void Pointer::letGo(bool mayClick) {
    const std::deque<Grip> held = std::exchange(grips, {});

    // Decided before any handler runs: the first click may open a panel over the second.
    std::vector<Ref<Node>> clicked;
    // Each grip is tested beneath its own cover, as it was when pressed; otherwise the cover would
    // be hit instead.
    for (const Grip& grip : held)
        if (mayClick && grip.pressed &&
            grip.pressed == bubble<PressHandler>(Ui::get().hit(event.position, grip.cover.get())))
            clicked.push_back(grip.pressed);

    for (const Grip& grip : held) {
        send(grip.pressed, &PressHandler::onRelease, event);
        if (grip.dragging)
            send(grip.dragged, &DragHandler::onDragEnd, event);
    }
    for (const Ref<Node>& node : clicked)
        send(node, &PressHandler::onClick, event);
}

}  // namespace engine
