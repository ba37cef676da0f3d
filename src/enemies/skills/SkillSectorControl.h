#pragma once

#include "enemies/skills/Strike.h"

struct CfgSkillSectorhit;

/// A sweep across a sector ahead, with the warning that its row chooses.
class SkillSectorControl : public Strike {
public:
    /// Throws a ContentError at the row if the monster lacks the warning that the row chooses.
    SkillSectorControl(Monster& owner, const Move& move, const StrikeStyle& style);

    float reach() const override;
    bool heroInReach() const override;

private:
    /// The child of the monster that warns of a sweep of this row: "hintObj2" for 120 degrees, else "hintObj1".
    static const char* warningOf(const CfgSkillSectorhit& row);

    void aim() override;

    const CfgSkillSectorhit& row;
};
