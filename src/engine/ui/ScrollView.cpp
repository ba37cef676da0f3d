/*
 * Scrolls by a single number, the offset, which is not stored but worked out from the content's
 * position each time. Drag events set it directly; onLateFrame() measures the velocity during a
 * drag and glides on with it afterwards. From 0 to largestOffset() the content moves freely, and
 * beyond that it is held back and springs home.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Ui.h"

namespace engine {
namespace {

/// How far the content can be pulled beyond an end, however far the finger goes.
constexpr float kLongestPull = 320;
// Rates of decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpringBack = 12;
constexpr float kVelocitySmoothing = 20;
constexpr float kSlowestGlide = 10;
constexpr float kNearEnough = 0.25f;

float decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::setNormalizedPosition(Vec2 position) {
    // The layouts must settle first, since largestOffset() depends on the content's size.
    Ui::get().settle();
    velocity = 0;
    setOffset((horizontal ? position.x : 1 - position.y) * largestOffset());
}

Vec2 ScrollView::normalizedPosition() const {
    const float share = largestOffset() > 0 ? offset() / largestOffset() : 0;
    return horizontal ? Vec2(share, 1) : Vec2(0, 1 - share);
}

void ScrollView::onDragBegin(const PointerEvent& event) {
    dragging = true;
    velocity = 0;
    lastOffset = offset();
    // Keeping this difference lets the content follow from where it was grabbed, without a jump.
    grabbedAt = offset() - along(event.position);
}

void ScrollView::onDrag(const PointerEvent& event) {
    const float wanted = grabbedAt + along(event.position);
    const float within = std::clamp(wanted, 0.0f, largestOffset());
    const float pull = wanted - within;
    // The pull beyond an end gets ever harder: 320 moves the content by 160, 960 by 240, and the
    // limit is never reached.
    setOffset(within + pull * kLongestPull / (kLongestPull + std::abs(pull)));
}

void ScrollView::onDisable() {
    dragging = false;
    velocity = 0;
}

void ScrollView::onLateFrame() {
    const float seconds = GameTime::get().realDelta();
    if (seconds <= 0)
        return;
    // At 1/60 s about 72% of the old velocity is kept, exp(-20 / 60), so one jerky move does not
    // decide the fling.
    if (dragging)
        velocity = blend((offset() - lastOffset) / seconds, velocity, decay(kVelocitySmoothing, seconds));
    else
        glide(seconds);
    lastOffset = offset();
}

void ScrollView::glide(float seconds) {
    const float wanted = offset() + velocity * seconds;
    const float within = std::clamp(wanted, 0.0f, largestOffset());
    // Only the part beyond an end shrinks: at 1/60 s, 100 becomes about 82.
    const float beyond = (wanted - within) * decay(kSpringBack, seconds);
    velocity *= decay(beyond == 0 ? kFriction : kFrictionBeyondEnd, seconds);
    if (std::abs(velocity) < kSlowestGlide)
        velocity = 0;
    // Decay alone never gets to zero, so the last bit is cut off.
    setOffset(std::abs(beyond) < kNearEnough ? within : within + beyond);
}

float ScrollView::offset() const {
    const Box2 window = viewport().rect().bounds(), own = content->rect().bounds();
    const Vec3 position = content->localPosition();
    return horizontal ? window.min.x - (position.x + own.min.x) : position.y + own.max.y - window.max.y;
}

void ScrollView::setOffset(float value) {
    if (const float change = value - offset(); change != 0)
        content->setLocalPosition(content->localPosition() + Vec3(travelDirection() * change, 0));
}

float ScrollView::largestOffset() const {
    const Vec2 hidden = content->rect().size() - viewport().rect().size();
    return std::max(0.0f, horizontal ? hidden.x : hidden.y);
}

float ScrollView::along(Vec2 screenPoint) const {
    // The direction is negative for horizontal scrolling, so a finger moving left raises the
    // offset.
    return glm::dot(viewport().rect().screenToLocal(screenPoint).value_or(Vec2(0)), travelDirection());
}

}  // namespace engine
