#pragma once

#include "enemies/Monster.h"

/// The monkeys. Those with bare hands share out the places around the hero, so that they surround him.
class Daodanhou : public Monster {
public:
    void describe(engine::Fields& fields) override { fields("_type", _type); }

    void MonsterAttackHero() override;
    void endSkill(int slot) override;
    void CalNextSkill() override;
    /// What it held in the hero's ring is gone: the ring has been laid anew, or has taken the place back.
    void ResetCurAtkPos() override {
        curAtkPos.reset();
        curAtkIdx = -1;
    }

private:
    enum Variant { kBareHands = 1, kLongGun = 2, kBomb = 3 };

    void onCreate() override;
    bool mayDecide() const override { return !IsAttacking() && !isAtking; }
    void chooseAttack() override;

    void strikeFromPlace();
    void approachPlace();
    void strikeIfWithin(float distance, engine::Vec3 place);
    std::optional<engine::Vec3> claimPlace();
    void releasePlace();

    int _type = kBareHands;
    std::optional<engine::Vec3> curAtkPos;  ///< The place that it is making for.
    int curAtkIdx = -1;                     ///< The place of the hero's ring that it took last.
};
