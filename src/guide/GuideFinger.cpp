/*
 * Moves the tutorial finger by an endless tween of three strokes, and starts or freezes its
 * animation clip.
 */
#include "guide/GuideFinger.h"

#include "engine/anim/Animator.h"

using namespace engine;

namespace {

constexpr std::array<Vec3, 3> kStrokeEnds = {{{200, 400, 0}, {400, 0, 0}, {200, -400, 0}}};

}  // namespace

Tween GuideFinger::FingerMove(Node& finger, float strokeSeconds) {
    finger.setLocalPosition(kStrokeStart);
    Sequence strokes(finger);
    // Each stroke blends from the same start, so the finger jumps back to (-300, 0) between
    // strokes.
    for (const Vec3 end : kStrokeEnds)
        strokes.then(Tween(finger, strokeSeconds, [&finger, end]() -> Tween::Apply {
            return [&finger, end](float progress) { finger.setLocalPosition(blend(kStrokeStart, end, progress)); };
        }));
    return strokes.loops(kEndless);
}

void GuideFinger::StopAnim(Animator& anim) {
    // Speed 0 is not negative, so the clip is set to its start and stays there.
    PlayAnim(anim, 0);
}

void GuideFinger::PlayAnim(Animator& anim, float speed) {
    anim.setEnabled(true);
    anim.setSpeed(speed);
    anim.play(std::string(anim.clipName()), speed < 0 ? 1 : 0);
}
