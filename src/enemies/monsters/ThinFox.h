#pragma once

#include "enemies/Monster.h"

/// The archer fox: it shoots a fan of arrows or a volley, both from the reach in its table row.
class ThinFox : public Monster {
public:
    void CalNextSkill() override {}

private:
    void onCreate() override;
    bool mayDecide() const override;
    void chooseAttack() override;
};
