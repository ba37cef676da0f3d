/*
 * Gives the fox a single area skill aimed at the hero, and plays it once the hero is in range and
 * slot 0 has cooled down.
 */
#include "enemies/monsters/MasterFox.h"

#include "config/MonsterSkills.h"
#include "enemies/skills/TelegraphSkills.h"

void MasterFox::onCreate() {
    traits = {.runState = 2, .watchesHero = true, .recoversTwiceAsFast = true};
    learn<SkillAreaControl>({.id = MonsterSkills::kFoxMageRain, .clip = "skill2", .windUpEffect = "castEff"},
                            SkillAreaControl::Aim::AtHero);
}

void MasterFox::chooseAttack() {
    // closeIn() is asked first, so the fox goes on approaching while the skill cools.
    if (closeIn(IsPlayerInRange()) && !skills.IsSkillInCool(0))
        skillIn(0).play();
}
