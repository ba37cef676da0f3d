/*
 * Tests touches against the rectangle and the filters, and starts tweens that write to `color`.
 */
#include "engine/ui/Graphic.h"

namespace engine {

bool Graphic::takesTouchAt(Vec2 screenPoint) const {
    if (!blocksTouches || !node().rect().containsScreenPoint(screenPoint))
        return false;
    // Filters are asked only about points inside the rectangle; a single active one that refuses
    // is enough.
    for (const Component& component : node().components())
        if (const auto* filter = dynamic_cast<const TouchFilter*>(&component))
            if (component.active() && !filter->acceptsTouch(screenPoint))
                return false;
    return true;
}

Tween Graphic::colorTo(Color end, float seconds) {
    return tweenValue(
        *this, [this] { return color; }, [this](Color value) { color = value; }, end, seconds);
}

// Writes alpha alone, so red, green and blue can be changed separately meanwhile.
Tween Graphic::fadeTo(float endAlpha, float seconds) {
    return tweenValue(
        *this, [this] { return color.a; }, [this](float value) { color.a = value; }, endAlpha, seconds);
}

}  // namespace engine
