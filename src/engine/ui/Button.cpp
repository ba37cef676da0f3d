/*
 * Shows a held button smaller and darker through `depth`, which a press sets to 1, a tween returns
 * to 0 after the release, and `affect` turns into zoom and tint.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr float kPressedZoom = 0.92f;
/// No edge moves further than this, however large the button.
constexpr float kMostTravel = 12;
constexpr Color kPressedTint{0.88f, 0.88f, 0.88f, 1};
constexpr float kRiseSeconds = 0.14f;

}  // namespace

void Button::affect(Surroundings& surroundings) const {
    if (depth == 0)
        return;
    const Box2 bounds = node().rect().worldBounds();
    // A half-width of 300 gives a zoom of 1 - 12 / 300 = 0.96, while one of 50 stops at 0.92. The
    // lower bound also prevents division by zero.
    const float reach = std::max({bounds.size().x / 2, bounds.size().y / 2, kMostTravel});
    const float zoom = blend(1.0f, std::max(kPressedZoom, 1 - kMostTravel / reach), depth);
    // This shift keeps the button's centre in place while it shrinks.
    surroundings.shift += bounds.center() * (1 - zoom) * surroundings.zoom;
    surroundings.zoom *= zoom;
    surroundings.tint = surroundings.tint * blend(Color(), kPressedTint, depth);
}

void Button::onPress(const PointerEvent&) {
    if (interactable && sinks) {
        // A tween still rising from the last release would overwrite the new depth.
        rising.kill();
        depth = 1;
    }
}

void Button::onRelease(const PointerEvent&) {
    if (depth > 0)
        rising = tweenValue(
            *this, [this] { return depth; }, [this](float value) { depth = value; }, 0.0f, kRiseSeconds);
}

void Button::onClick(const PointerEvent&) {
    if (interactable)
        clicked.emit();
}

void Button::onDisable() {
    rising.kill();
    depth = 0;
}

}  // namespace engine
