#pragma once

#include "enemies/Monster.h"

/// The bear with a sabre: a sweep and a charge. It also knows a scattered area strike, which it never draws, but whose
/// long reach it lends to the other two.
class BearLeader : public Monster {
public:
    float GetCurAttackRange() const override;
    void endSkill(int slot) override;

    /// Starts the area strike, or closes in for it.
    void RandomHitDeal();

private:
    void onCreate() override;
};
