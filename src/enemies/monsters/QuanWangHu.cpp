/*
 * Teaches the tiger a slam, a shock wave and a whirl, and lets the whirl start without closing in.
 * The reach test follows curSkillType while the skill played follows the drawn slot, so the two
 * can differ. A second component, on a child node of the tiger, flies a trigger forward and deals
 * the wave's damage through its parent, reading the same table row as the tiger's wave skill.
 */
#include "enemies/monsters/QuanWangHu.h"

#include "config/MonsterSkills.h"
#include "config/tables/SkillTables.h"
#include "core/log/Debugger.h"
#include "enemies/Blows.h"
#include "enemies/skills/SkillCircleControl.h"
#include "enemies/skills/SkillWaveControl.h"
#include "enemies/skills/TelegraphSkills.h"

using namespace engine;

namespace {

constexpr int kSlamId = MonsterSkills::kTigerSlam, kWaveId = MonsterSkills::kTigerWave;
constexpr int kWhirlSlot = 2;

}  // namespace

void QuanWangHu::onCreate() {
    traits = {.diesLikeBoss = true};

    constexpr float kReachFactor = 0.7f;
    learn<SkillCircleControl>(
        {.id = kSlamId,
         .state = 2,
         .clip = "attack",
         .warning = "hint1",
         .windUpEffect = "grdEff",
         .blowEffect = "blowEff"},
        StrikeStyle{.recovers = 1.4f, .warnsUntilBlow = true, .soundsWhenFull = true, .outlivesOwner = true},
        kReachFactor);

    // Tied to the slam's row: a center_offset of 20 would put this beam at 5.
    const float atItsFeet = CfgSkillCircleHit::byId(kSlamId).center_offset - 15;
    learn<SkillWaveControl>(
        {.id = kWaveId, .state = 4, .clip = "skill1", .warning = "hint2"},
        WaveStyle{.beams = {{{"grdEff", atItsFeet, 0}, {"circleEff1", 0, 4 / 3.0f}, {"circleEff2", 0, 2}}},
                  .recovers = 1.2f});
    learn<SkillPinwheelControl>({.id = MonsterSkills::kTigerWhirl, .state = 7, .clip = "skill2"});
}

float QuanWangHu::GetCurAttackRange() const {
    // curSkillType counts from 1, so the whirl in slot 2 is 3 here.
    return curSkillType == kWhirlSlot + 1 ? attackRange : HeavyMonster::GetCurAttackRange();
}

// It closes in even with no skill ready, and tests the reach in the way of the selected skill, not of the drawn one.
void QuanWangHu::chooseAttack() {
    const int slot = skills.GetAvailableSkillIdx();
    // A drawn whirl skips closeIn() altogether. Otherwise curSkillType must be at least 1 to give
    // a valid index. With slot 0 drawn and curSkillType at 2, it is the wave's reach that decides
    // whether the slam is played.
    const bool mayStrike = slot == kWhirlSlot || closeIn(skillIn(curSkillType - 1).heroInReach());
    if (mayStrike && slot != SkillSlots::kNone)
        skillIn(slot).play();
}

void QuanWangHu::PlayDie() {
    Debugger::Log("quan die..");
    HeavyMonster::PlayDie();
}

void QuanWangWave::onCreate() {
    node().setLocalScale(CfgSkillShockWave::byId(kWaveId).wave_width);
}

void QuanWangWave::FlyWaveDeal() {
    constexpr Vec3 kStart{0, 7, 10};
    const CfgSkillShockWave& row = CfgSkillShockWave::byId(kWaveId);
    // Placed before it is shown, or it would appear where the last flight ended.
    node().setLocalPosition(kStart);
    node().show();
    node()
        .moveLocalTo({kStart.x, kStart.y, 2 * row.wave_length}, SkillWaveControl::waveFlyTm(row))
        .ease(Ease::OutSine)
        .onComplete([this] { node().hide(); });
}

void QuanWangWave::onTriggerEnter(Collider& other) {
    // The parent node must carry the QuanWangHu, since the blow is struck in its name.
    if (belongsToHero(other))
        node().at<QuanWangHu>("..").hitHero(CfgSkillShockWave::byId(kWaveId).dmg_times, AttackType::Other);
}
