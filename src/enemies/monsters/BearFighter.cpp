/*
 * Teaches the bear a sector sweep and then a dash; it overrides nothing else, so choosing and
 * playing them is left to the base class.
 */
#include "enemies/monsters/BearFighter.h"

#include "config/MonsterSkills.h"
#include "enemies/skills/SkillDashControl.h"
#include "enemies/skills/SkillSectorControl.h"

void BearFighter::onCreate() {
    traits = {.diesLikeBoss = true};
    // The order of learning gives the index that skillIn() takes: 0 for the sweep, 1 for the dash.
    learn<SkillSectorControl>(
        {.id = MonsterSkills::kBearFighterSweep, .state = 2, .clip = "skill2", .blowEffect = "hitGrdEff"},
        StrikeStyle{.recovers = 1.5f, .attackType = AttackType::Other});
    learn<SkillDashControl>({.id = MonsterSkills::kBearFighterDash,
                             .state = 8,
                             .clip = "skill1",
                             .warning = "hint4",
                             .windUpEffect = "dashHitEff",
                             .blowEffect = "dashEff"});
}
