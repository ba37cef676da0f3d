/*
 * Lays a node's rectangle out from its anchors, pivot and size delta, and passes changes of size
 * or pivot down to child rectangles. The pivot's place is stored only in the node, so the anchored
 * position is derived by subtracting `anchorPoint`. That point and `anchorSpan` are cached from
 * the parent's bounds and go stale until `reanchor` runs again.
 */
#include "engine/scene/Rect.h"

#include "engine/scene/Node.h"

namespace engine {

Rect::Rect(Node& node) : node(node) {
    reanchor(false);
}

void Rect::setAnchors(Vec2 min, Vec2 max) {
    lowAnchor = min;
    highAnchor = max;
    reanchor();
}

void Rect::setPivot(Vec2 value) {
    pivotFraction = value;
    reanchor();
    // `reanchor` goes on to the children only when the span changes, but a new pivot shifts the
    // bounds they are laid out in without that.
    reanchorChildren();
}

void Rect::setAnchoredPosition(Vec2 value) {
    node.setLocalPosition({anchorPoint + value, node.localPosition().z});
}

Vec2 Rect::anchoredPosition() const {
    return Vec2(node.localPosition()) - anchorPoint;
}

void Rect::setSizeDelta(Vec2 value) {
    if (std::exchange(extraSize, value) != value)
        reanchorChildren();
}

void Rect::setOffsets(Vec2 min, Vec2 max) {
    // The delta goes first because the next line uses it. At pivot 0.5, x offsets of 10 and -30
    // give a delta of -40 and an anchored position of 10 - 20 = -10.
    setSizeDelta(max - min);
    setAnchoredPosition(min + extraSize * pivotFraction);
}

Box2 Rect::worldBounds() const {
    const auto [low, high] = bounds();
    Box2 box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
        const Vec2 point = node.toWorld({corner, 0});
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

std::optional<Vec2> Rect::screenToLocal(Vec2 point) const {
    const Mat4& world = node.matrix();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    if (std::abs(glm::determinant(axes)) < 1e-9f)
        return std::nullopt;
    return glm::inverse(axes) * (point - Vec2(world[3]));
}

bool Rect::containsScreenPoint(Vec2 point) const {
    const auto local = screenToLocal(point);
    return local && bounds().contains(*local);
}

Tween Rect::moveAnchoredTo(Vec2 end, float seconds) {
    return tweenValue(
        node, [this] { return anchoredPosition(); }, [this](Vec2 v) { setAnchoredPosition(v); }, end, seconds);
}

Tween Rect::resizeTo(Vec2 endSizeDelta, float seconds) {
    return tweenValue(
        node, [this] { return sizeDelta(); }, [this](Vec2 v) { setSizeDelta(v); }, endSizeDelta, seconds);
}

void Rect::reanchor(bool moveNode) {
    const Node* parent = node.above;
    const Box2 frame = parent && parent->hasRect() ? parent->rect().bounds() : Box2();
    // Must be read before `anchorPoint` changes, as the anchored position is measured from it.
    const Vec2 kept = anchoredPosition(), oldSpan = anchorSpan, oldPoint = anchorPoint;
    anchorSpan = frame.size() * (highAnchor - lowAnchor);
    anchorPoint = frame.min + frame.size() * lowAnchor + anchorSpan * pivotFraction;

    // A node that stays put keeps its size as well: the delta absorbs the change of span.
    if (!moveNode)
        extraSize += oldSpan - anchorSpan;
    else if (anchorPoint != oldPoint)
        setAnchoredPosition(kept);
    if (anchorSpan != oldSpan)
        reanchorChildren();
}

void Rect::reanchorChildren() {
    for (Node& child : node.children())
        if (child.hasRect())
            child.rect().reanchor();
}

}  // namespace engine
