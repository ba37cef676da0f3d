#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class Node;

/// An axis-aligned rectangle.
struct Box2 {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.0f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    bool operator==(const Box2&) const = default;
};

/// A node's rectangle, laid out against its parent's. The node's position is the rectangle's pivot.
class Rect {
public:
    explicit Rect(Node& node);

    /// Two corners as fractions of the parent's rectangle. Changing them keeps the anchored position and size delta.
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 anchorMin() const { return lowAnchor; }
    Vec2 anchorMax() const { return highAnchor; }

    /// As a fraction of the rectangle itself.
    void setPivot(Vec2 value);
    Vec2 pivot() const { return pivotFraction; }

    /// Where the pivot is, measured from the anchors.
    void setAnchoredPosition(Vec2 value);
    Vec2 anchoredPosition() const;

    /// The size less the span of the anchors.
    void setSizeDelta(Vec2 value);
    Vec2 sizeDelta() const { return extraSize; }
    void setSize(Vec2 value) { setSizeDelta(value - anchorSpan); }
    Vec2 size() const { return anchorSpan + extraSize; }

    /// The lower left and upper right corner, each measured from its anchor.
    void setOffsets(Vec2 min, Vec2 max);
    void setOffsetMin(Vec2 value) { setOffsets(value, offsetMax()); }
    void setOffsetMax(Vec2 value) { setOffsets(offsetMin(), value); }
    Vec2 offsetMin() const { return anchoredPosition() - extraSize * pivotFraction; }
    Vec2 offsetMax() const { return offsetMin() + extraSize; }

    /// In the node's own space.
    Box2 bounds() const { return {-size() * pivotFraction, size() * (1.0f - pivotFraction)}; }
    /// The box around its corners in world space, which on a canvas is the screen.
    Box2 worldBounds() const;
    /// The point of its own plane that a screen point falls on; nothing if it is seen edge-on or has no scale.
    std::optional<Vec2> screenToLocal(Vec2 point) const;
    bool containsScreenPoint(Vec2 point) const;

    Tween moveAnchoredTo(Vec2 end, float seconds);
    Tween resizeTo(Vec2 endSizeDelta, float seconds);

private:
    friend class Node;
    /// Takes the anchors' place from the parent anew; the node moves along, or stays where it is.
    void reanchor(bool moveNode = true);
    void reanchorChildren();

    Node& node;
    Vec2 lowAnchor{0.5f}, highAnchor{0.5f}, pivotFraction{0.5f}, extraSize{0};
    Vec2 anchorPoint{0}, anchorSpan{0};  // in the parent's space
};

}  // namespace engine
