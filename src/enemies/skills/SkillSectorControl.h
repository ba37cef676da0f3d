#pragma once

#include "enemies/skills/Strike.h"

struct CfgSkillSectorhit;

/// A sweep across a sector ahead. Its warning is the monster's "hintObj2" for 120 degrees, else "hintObj1".
class SkillSectorControl : public Strike {
public:
    SkillSectorControl(Monster& owner, const Move& move, const StrikeStyle& style);

    float reach() const override;
    bool heroInReach() const override;

private:
    void aim() override;

    const CfgSkillSectorhit& row;
};
