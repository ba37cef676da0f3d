/*
 * Teaches the bear a sweep and a dash that take slots, and an area strike that takes none. The
 * selector value curSkillType still counts the area strike, so the range lookup has to shift its
 * index, and the end of a skill without a slot is handled apart.
 */
#include "enemies/monsters/BearLeader.h"

#include "config/MonsterSkills.h"
#include "enemies/skills/SkillDashControl.h"
#include "enemies/skills/SkillSectorControl.h"
#include "enemies/skills/TelegraphSkills.h"

namespace {

// The area strike is learnt third, so skillIn() finds it at 2 although it has no slot. Learning
// another skill before it would move this index.
constexpr int kAreaStrike = 2;
constexpr float kVecthitDis = 50;

}  // namespace

void BearLeader::onCreate() {
    traits = {.runState = 2, .watchesHero = true, .recoversTwiceAsFast = true};
    Skill& sweep = learn<SkillSectorControl>({.id = MonsterSkills::kBearSweep,
                                              .state = 5,
                                              .clip = "skill2",
                                              .windUpEffect = "xiongDD_skill2",
                                              .blowEffect = "blowEff"},
                                             StrikeStyle{.recovers = 1.5f, .attackType = AttackType::Other});
    sweep.addWindUpEffect(*handEffObj);
    learn<SkillDashControl>(
        {.id = MonsterSkills::kBearDash, .state = 4, .clip = "skill3", .warning = "hint4", .blowEffect = "dashHitEff"});
    learnWithoutSlot<SkillAreaControl>({.id = MonsterSkills::kBearRain, .state = 3, .clip = "skill1"},
                                       SkillAreaControl::Aim::Anywhere);
}

// The selector counts the area strike first, and then the slots.
float BearLeader::GetCurAttackRange() const {
    // A curSkillType of 1 gives 50, 2 gives the reach of skillIn(0), the sweep, and 3 that of
    // skillIn(1), the dash.
    return curSkillType == 1 ? kVecthitDis : skillIn(curSkillType - 2).reach();
}

void BearLeader::RandomHitDeal() {
    if (closeIn(IsPlayerInRange()))
        PlayAttack();
}

void BearLeader::PlayAttack() {
    if (!IsAttackCD() && !isAtking)
        skillIn(kAreaStrike).play();
}

// After the area strike it stands its ground.
void BearLeader::endSkill(int slot) {
    // The base call comes first, so that the flag ends up false whatever that call leaves in it.
    HeavyMonster::endSkill(slot);
    if (slot == SkillSlots::kNone)
        isAdjAtkPos = false;
}
