/*
 * Sets a big beast's body values and runs its two shows, each a clip followed by a timed return to
 * standing. Both use acSeq, which also makes IsAttacking true while it runs.
 */
#include "enemies/HeavyMonster.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"

using namespace engine;

HeavyMonster::HeavyMonster(float barLift, float sparkSpread) {
    constexpr float kSparkHeight = 4;
    hasHurtSte = false;
    hpPosDeltaY = barLift;
    onHitEffHt = kSparkHeight;
    onHitHorRids = sparkSpread;
}

void HeavyMonster::PlayAttack() {
    constexpr int kState = 4;
    constexpr std::array kWaits{0.6f, 1.0f, 1.5f, 3.0f};
    constexpr float kStep = 3.4f;
    if (!beginShow(kState, "attack"))
        return;
    // The upper bound is not drawn, so the index is 0 to 3.
    acSeq.replace(sequence().wait(kWaits[size_t(randomRange(0, int(kWaits.size())))]).call([this] {
        node().setPosition(position() + node().forward() * kStep);
        PlayStand();
    }));
}

void HeavyMonster::PlayCriAtk() {
    constexpr int kState = 5;
    constexpr float kSeconds = 1;
    if (beginShow(kState, "cri"))
        acSeq.replace(sequence().wait(kSeconds).call([this] { PlayStand(); }));
}

bool HeavyMonster::beginShow(int state, const char* clip) {
    if (isDead || std::exchange(curAniState, state) == state)
        return false;
    // Without the clip the state is still taken over, and the caller's wait and step still follow.
    if (animator().has(clip))
        animator().play(clip);
    return true;
}

void HeavyMonster::PlayDie() {
    Monster::PlayDie();
    // A step or stand still pending must not follow death.
    acSeq.kill();
}
