#include "enemies/monsters/BearFighter.h"

#include "enemies/skills/SkillDashControl.h"
#include "enemies/skills/SkillSectorControl.h"

void BearFighter::onCreate() {
    traits = {.diesLikeBoss = true};
    learn<SkillSectorControl>({.id = 207, .state = 2, .clip = "skill2", .blowEffect = "hitGrdEff"},
                              StrikeStyle{.recovers = 1.5f, .attackType = AttackType::Other});
    learn<SkillDashControl>({.id = 106,
                             .state = 8,
                             .clip = "skill1",
                             .warning = "hint4",
                             .windUpEffect = "dashHitEff",
                             .blowEffect = "dashEff"});
}
