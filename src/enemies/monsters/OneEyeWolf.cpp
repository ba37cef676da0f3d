/*
 * Builds one of three wolves from _type, each with two skills learnt into slots 0 and 1. Choosing
 * between them is left to the base class. The physics step is wrapped around the base step to undo
 * the turn that a skill gives the long-axe wolf, and the contact handlers log and pass the contact
 * on.
 */
#include "enemies/monsters/OneEyeWolf.h"

#include "config/MonsterSkills.h"
#include "core/log/Debugger.h"
#include "enemies/skills/SkillDashControl.h"
#include "enemies/skills/SkillMeleeControl.h"
#include "enemies/skills/SkillSectorControl.h"
#include "enemies/skills/TelegraphSkills.h"

namespace {

constexpr float kStrikeSeconds = 2;
// Shared by the long axe's sweep and the sword's, so a change here alters both.
constexpr StrikeStyle kSweep{
    .lasts = kStrikeSeconds, .attackType = AttackType::Other, .warnsUntilBlow = true, .rollsAtBlow = true};

}  // namespace

void OneEyeWolf::onCreate() {
    // _type is read once, here, and must be set by then. A value outside the three variants leaves
    // the wolf with no skill.
    traits = {.diesLikeBoss = _type == kLongAxe};
    if (_type == kHandAxe)
        InitHandAxe();
    else if (_type == kLongAxe)
        InitLongAxe();
    else if (_type == kBigSword)
        InitBigSword();
}

void OneEyeWolf::InitHandAxe() {
    learn<SkillDashControl>({.id = MonsterSkills::kWolfHandAxeDash,
                             .state = 2,
                             .clip = "skill1",
                             .warning = "hintObj",
                             .windUpEffect = "langFZ_skill1",
                             .blowEffect = "dashEff"});
    learn<SkillBurstControl>({.id = MonsterSkills::kWolfHandAxeBurst, .state = 7, .clip = "skill2"});
}

void OneEyeWolf::InitLongAxe() {
    learn<SkillSectorControl>({.id = MonsterSkills::kWolfLongAxeSweep,
                               .state = 4,
                               .clip = "skill1",
                               .windUpEffect = "setorEff",
                               .blowEffect = "blowEff"},
                              kSweep);
    learn<SkillPinwheelControl>({.id = MonsterSkills::kWolfLongAxeWhirl, .state = 8, .clip = "skill2"});
}

// Its chop hits as hard as its sweep.
void OneEyeWolf::InitBigSword() {
    constexpr int kSweepId = MonsterSkills::kWolfSwordSweep;
    // The last argument is the dmg_times of the sweep's row, not of the swing's own, so editing
    // that row changes both blows.
    learn<SkillMeleeControl>(
        {.id = MonsterSkills::kWolfSwordSwing, .state = 5, .clip = "skill1", .windUpEffect = "atkEff"},
        StrikeStyle{.lasts = kStrikeSeconds, .rollsAtBlow = true}, CfgSkillSectorhit::byId(kSweepId).dmg_times);
    learn<SkillSectorControl>(
        {.id = kSweepId, .state = 4, .clip = "skill2", .windUpEffect = "setorEff", .blowEffect = "blowEff"}, kSweep);
}

// With the long axe it keeps the stance that it had before the skill turned it to the hero.
void OneEyeWolf::onPhysicsStep() {
    // Outside a skill this follows the rotation; during one it stays frozen. It must be saved
    // before the base step, which can turn the wolf: if it stood at a yaw of 30 degrees and the
    // step turns it to 90, the lines below put it back to 30.
    if (!IsAttacking())
        attackEng = node().localRotation();
    HeavyMonster::onPhysicsStep();
    if (_type == kLongAxe && IsAttacking())
        node().setLocalRotation(attackEng);
}

void OneEyeWolf::onTriggerEnter(engine::Collider& other) {
    Debugger::Log("lang..Ontri..");
    HeavyMonster::onTriggerEnter(other);
}

void OneEyeWolf::onCollisionEnter(engine::Collider& other) {
    Debugger::Log("lang..OnCol..");
    HeavyMonster::onCollisionEnter(other);
}
