/*
 * Changes the `Surroundings` handed down to graphics: a canvas replaces the order and drops the
 * clip, and a mask narrows the clip. Enabled canvases are also listed in `Ui`.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/Ui.h"

namespace engine {

void Canvas::describe(Fields& fields) {
    fields("order", order);
    coverScreen();  // already now, because the children are created first and may measure themselves
}

void Canvas::affect(Surroundings& surroundings) const {
    surroundings.order = order;
    surroundings.clip.reset();
}

bool Canvas::isOutermost() const {
    return !node().parent() || !node().parent()->getAbove<Canvas>();
}

void Canvas::onEnable() {
    Ui::get().canvases.push_back(this);
}

void Canvas::onDisable() {
    std::erase(Ui::get().canvases, this);
}

void Canvas::coverScreen() {
    // A rectangle that the node already has is kept, and an inner canvas does not get one here.
    if (node().hasRect() || !isOutermost())
        return;
    node().rect().setSize(kScreenSize);
    node().setPosition({kScreenSize / 2.0f, 0});
}

void Mask::affect(Surroundings& surroundings) const {
    const Box2 own = node().rect().worldBounds();
    const Box2 outer = surroundings.clip.value_or(own);
    const Vec2 min = glm::max(own.min, outer.min);
    // Without overlap the area becomes empty instead of inverted: 0..10 inside 20..30 gives
    // 20..20.
    surroundings.clip = {min, glm::max(min, glm::min(own.max, outer.max))};
}

Tween GroupAlpha::fadeTo(float end, float seconds) {
    return tweenValue(
        *this, [this] { return alpha; }, [this](float value) { alpha = value; }, end, seconds);
}

}  // namespace engine
