#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Animator;
}

/// The motions of the tutorial's pointing finger.
namespace GuideFinger {

/// Where each stroke of the swipe begins.
inline constexpr engine::Vec3 kStrokeStart{-300, 0, 0};

/// Swipes upward, across and downward, `strokeSeconds` each, until the tween is killed.
engine::Tween FingerMove(engine::Node& finger, float strokeSeconds);

/// Freezes the animator at the start of its clip.
void StopAnim(engine::Animator& anim);
/// Plays its clip anew; from the end if `speed` is negative.
void PlayAnim(engine::Animator& anim, float speed);

}  // namespace GuideFinger
