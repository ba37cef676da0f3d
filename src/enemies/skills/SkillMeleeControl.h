#pragma once

#include "config/tables/SkillTables.h"
#include "enemies/skills/Strike.h"

/// A quick blow without a warning, which hits a hero who is still in reach.
class SkillMeleeControl : public Strike {
public:
    SkillMeleeControl(Monster& owner, const Move& move, const StrikeStyle& style, float dmgTimes = 1)
        : Strike(owner, move, style, numbersOf(CfgSkillMelee::byId(move.id), dmgTimes)) {}

private:
    static Numbers numbersOf(const CfgSkillMelee& row, float dmgTimes) {
        return {.prepareTime = row.dmg_trig,
                .delay = 0,
                .dmgTimes = dmgTimes,
                .coolTime = row.cool_time,
                .sound = row.audio};
    }
};
