#pragma once

#include "level/skills/Ability.h"

/// One card of a pick.
struct SkillOffer {
    /// In rising order of worth.
    enum class Recommendation { None, Combination, Upgrade };

    const CfgAbilityRandom* row;
    const CfgAbility* ability;  ///< The level that choosing it would reach.
    Recommendation recommendation;
};

/// Draws the cards of a pick, favouring an element that is one skill short of a combination, and skills of low level.
class SkillDraw {
public:
    static constexpr int kCards = 3;

    /// `randomtime` counts the refreshes of this pick so far.
    SkillDraw(const OwnedSkills& owned, int randomtime) : owned(owned), randomtime(randomtime) {}

    /// Three different rows, or all that are left to draw.
    std::vector<const CfgAbilityRandom*> RandomSkill() const;
    /// Leaves out a row whose skill CfgAbility lacks.
    std::vector<SkillOffer> offersOf(const std::vector<const CfgAbilityRandom*>& rows) const;
    /// The index of the most recommended card; if all are alike, of the lowest `priority`; failing that, any.
    static int highlight(const std::vector<SkillOffer>& offers);

    /// Of an element.
    int skillweight(int type) const;
    /// Of a row within its element; 0 for a skill at its top level.
    int SkillWeight(const CfgAbilityRandom& row) const;

private:
    const OwnedSkills& owned;
    int randomtime;
};
