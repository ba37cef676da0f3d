#pragma once

#include "enemies/Monster.h"

/// A big beast: it never flinches, and its HP bar and hit sparks sit higher.
class HeavyMonster : public Monster {
public:
    // Two shows of force that hurt nobody, and that the attack cycle never draws.

    /// Swings at the air, waits a moment and steps forward.
    virtual void PlayAttack();
    /// Roars for a second.
    void PlayCriAtk();

    bool IsAttacking() const override { return acSeq.running() || Monster::IsAttacking(); }

protected:
    HeavyMonster(float barLift, float sparkSpread);
    void PlayDie() override;

private:
    /// False if it is dead, or at that already.
    bool beginShow(int state, const char* clip);

    engine::Tween acSeq;
};
