#pragma once

#include "enemies/HeavyMonster.h"

/// The pigs: one sweeps and rolls with a spiked club, the other slams, whirls and shoots with a staff.
class PigLeader : public HeavyMonster {
public:
    PigLeader() : HeavyMonster(130, 4) {}
    void describe(engine::Fields& fields) override { fields("_type", _type); }
    void endSkill(int slot) override;

private:
    enum Variant { kClub = 1, kStaff = 2 };

    void onCreate() override;
    void WolfGunInit();
    void MoodGunInit();
    void chooseAttack() override;

    int _type = kClub;
};
