#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// Lets a finger drag `content` behind its parent, the viewport, which a `Mask` makes a window. The content glides on
/// after a fling, and springs back from beyond its ends; if it is shorter than the viewport it rests at the top or
/// left.
class ScrollView : public Component, public PressHandler, public DragHandler {
public:
    void describe(Fields& fields) override { fields("content", content)("horizontal", horizontal); }

    /// (0, 1) shows the content's top left corner and (1, 0) its bottom right one. Setting it ends any glide.
    void setNormalizedPosition(Vec2 position);
    Vec2 normalizedPosition() const;

private:
    float dragThreshold() const override { return 20; }
    void onPress(const PointerEvent&) override { velocity = 0; }
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override { dragging = false; }
    void onDisable() override;
    void onLateFrame() override;
    void glide(float seconds);

    // Everything is reckoned as an offset: how far the content has travelled from its rest at the top or left.
    float offset() const;
    void setOffset(float value);
    float largestOffset() const;
    /// How far a finger at that point of the screen is along the way that the content travels.
    float along(Vec2 screenPoint) const;
    Vec2 travelDirection() const { return horizontal ? Vec2(-1, 0) : Vec2(0, 1); }
    Node& viewport() const { return *content->parent(); }

    Ref<Node> content;
    bool horizontal = false;

    bool dragging = false;
    float grabbedAt = 0;  // the offset less the finger's place, when the drag began
    float lastOffset = 0;
    float velocity = 0;
};

}  // namespace engine
