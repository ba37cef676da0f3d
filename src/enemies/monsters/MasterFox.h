#pragma once

#include "enemies/Monster.h"

/// The mage fox: it calls fox fire down on the hero. Paralysis does not hold it.
class MasterFox : public Monster {
public:
    /// Its one reach does not depend on the selector.
    void CalNextSkill() override {}

private:
    void onCreate() override;
    bool mayDecide() const override { return !isAtking; }
    bool isHeld() const override { return Fight::get().IsPlayerCriing() || Fight::get().isPaused; }
    void chooseAttack() override;
};
