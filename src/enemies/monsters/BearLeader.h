#pragma once

#include "enemies/HeavyMonster.h"

/// The bear with a sabre: a sweep and a charge. It also knows a scattered area strike, which it never draws, but whose
/// long reach it lends to the other two.
class BearLeader : public HeavyMonster {
public:
    BearLeader() : HeavyMonster(130, 3) {}
    void describe(engine::Fields& fields) override { fields("handEffObj", handEffObj); }

    float GetCurAttackRange() const override;
    void endSkill(int slot) override;

    /// Starts the area strike, or closes in for it.
    void RandomHitDeal();
    /// The area strike, if it is free to attack.
    void PlayAttack() override;

private:
    void onCreate() override;

    engine::Ref<engine::Node> handEffObj;  ///< Burns in its sword hand before a sweep.
};
