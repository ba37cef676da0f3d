#pragma once

#include "enemies/skills/Strike.h"

struct CfgSkillSectorhit;

/// A sweep across a sector ahead, with the warning that its row chooses.
class SkillSectorControl : public Strike {
public:
    /// Throws a ContentError at the row's angle, with what to add, if the monster lacks the warning that it chooses.
    SkillSectorControl(Monster& owner, const Move& move, const StrikeStyle& style);

    float reach() const override;
    bool heroInReach() const override;

private:
    /// The template that a spawned monster, or one set up as it is, was made from.
    static std::string_view modelOf(const engine::Node& monster);
    /// The child of the monster that warns of a sweep of this row, by its angle.
    static const char* warningOf(const CfgSkillSectorhit& row);

    void aim() override;

    const CfgSkillSectorhit& row;
};
