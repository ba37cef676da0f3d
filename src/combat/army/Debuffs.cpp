/*
 * Runs the timed debuffs of one monster. The setters start a countdown and show its look, and
 * BuffTimeUpdate advances them all each physics step. Poison deals its damage through the
 * monster's own OnAttack. Strengths are not stored but read from the hero's buffs when needed, so
 * a change in those also affects a debuff already running.
 */
#include "combat/army/Debuffs.h"

#include "combat/army/ArmyItem.h"
#include "combat/buffs/BuffManage.h"
#include "combat/hero/TufkaItem.h"
#include "core/log/Debugger.h"

using namespace engine;

namespace {

BuffIds heroBuffs() {
    return Fight::get().tkItem->buffList;
}

/// The seconds that an element combination adds to a debuff.
float CalAddPoisTime(int posiId) {
    constexpr float kForGood = -1, kRestOfTheFight = 100000;
    const BuffIds combination = Fight::get().combid();
    if (!BuffManage::IsPosiBuffIdInChangeArr(combination, posiId))
        return 0;
    const float seconds = BuffManage::GetChangeBuffTime(combination);
    // -1 adds 100000 s, so a debuff of 3 s gets 100003; other negative times add nothing.
    return seconds == kForGood ? kRestOfTheFight : std::max(seconds, 0.0f);
}

}  // namespace

bool Debuffs::Countdown::runsOut() {
    if (!running)
        return false;
    // With 0.03 s left and steps of 0.02, the first step leaves 0.01 and gives false, the second
    // ends it and gives true. Later calls stop at the check above.
    left -= deltaTime();
    running = left > 0;
    return !running;
}

void Debuffs::afflict(Countdown& debuff, float seconds, int buffId) {
    debuff = {true, seconds + CalAddPoisTime(buffId)};
    SetPoisEffVis(true);
}

void Debuffs::SetSlowRateBuff() {
    afflict(slow, BuffManage::GetPoisSlowParam(heroBuffs(), &CfgBuffSlow::last_time),
            BuffManage::GetSlowRateBuffId(heroBuffs()));
}

void Debuffs::SetAttackDownBuff() {
    afflict(weakness, BuffManage::GetAttackDownParam(heroBuffs(), &CfgBuffAttackUp::time),
            BuffManage::GetAttackDownBuffId(heroBuffs()));
}

void Debuffs::SetContDotBuff() {
    afflict(poison, BuffManage::GetContDotParam(heroBuffs(), &CfgBuffDot::last_time),
            BuffManage::GetContPosiBuffId(heroBuffs()));
    // The first tick comes after a full interval, and applying poison again restarts that wait
    // too.
    untilPoisonTick = BuffManage::GetContDotParam(heroBuffs(), &CfgBuffDot::dmg_time);
}

void Debuffs::SetParalyState(float seconds) {
    // Bypasses afflict: the caller's seconds hold as they are, without the combination's extra
    // time.
    paralysis = {true, seconds};
    SetParaEffVis(true);
}

void Debuffs::RemoveAllDebuff() {
    slow = weakness = poison = paralysis = {};
    SetPoisEffVis(false);
    SetParaEffVis(false);
}

float Debuffs::attackIntervalFactor() const {
    // A value of 0.5 makes the interval 1.5 times as long. SetAttackCD reads this when a cooldown
    // starts, so one already running keeps its length.
    return isSlowRate() ? 1 + BuffManage::GetPoisSlowParam(heroBuffs(), &CfgBuffSlow::value) : 1;
}

void Debuffs::BuffTimeUpdate() {
    for (Countdown* debuff : {&slow, &weakness})
        if (debuff->runsOut())
            SetPoisEffVis(false);
    ContDotUpdate();
    if (paralysis.runsOut())
        SetParaEffVis(false);
}

void Debuffs::ContDotUpdate() {
    // runsOut also does the counting, so it has to come first. The ending step hurts once whatever
    // is left of the tick, and the else keeps a tick due in that same step from hurting twice.
    if (poison.runsOut()) {
        GetContDotHurt();
        SetPoisEffVis(false);
    } else if (poison.running && (untilPoisonTick -= deltaTime()) <= 0) {
        untilPoisonTick = BuffManage::GetContDotParam(heroBuffs(), &CfgBuffDot::dmg_time);
        GetContDotHurt();
    }
}

void Debuffs::GetContDotHurt() {
    if (monster.isDead)
        return;
    const float share = BuffManage::GetContDotParam(heroBuffs(), &CfgBuffDot::dmg_times);
    // Damage is a negative amount: a value of 50 with a share of 0.2 gives -10. isPosi keeps the
    // hit from causing a flinch.
    monster.OnAttack({.amount = -(Fight::get().tkItem->CalCritHuntVal() * share), .hitBack = false, .isPosi = true},
                     HurtType::Green);
}

void Debuffs::SetPoisEffVis(bool flag) const {
    // A monster without this node still suffers the debuff, just without the look.
    if (Node* look = monster.node().find("poisEff")) {
        Debugger::Log("set posi eff..{}", flag);
        look->setActive(flag);
    }
}

void Debuffs::SetParaEffVis(bool flag) const {
    if (Node* look = monster.node().find("paraEff")) {
        Debugger::Log("set para eff..{}", flag);
        look->setActive(flag);
    }
}
