/*
 * Drops its node 200 units below the resting height noted at creation, then raises it at constant
 * speed for one second and hides it.
 */
#include "hub/RisingNotice.h"

using namespace engine;

namespace {

constexpr float kRise = 200;
constexpr float kSeconds = 1;

}  // namespace

void RisingNotice::play(const Callback& onGone) {
    node().show();
    Vec3 start = node().localPosition();
    start.y = restY - kRise;
    node().setLocalPosition(start);
    rising.replace(node().moveLocalYTo(restY, kSeconds).ease(Ease::Linear).onComplete([this, onGone] {
        node().hide();
        if (onGone)
            onGone();
    }));
}
