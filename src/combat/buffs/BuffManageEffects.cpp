/*
 * Carries out the skills that act at a moment of the fight: each finds its rows in the buff list,
 * then throws waves, strikes monsters or starts a buff. Cooldowns and running buffs are kept in
 * the BuffCdHelper passed in, so calling again is harmless while they run. Damage goes to OnAttack
 * as a negative, whole amount.
 */
#include "combat/army/ArmyItem.h"
#include "combat/buffs/ActiveBuffs.h"
#include "combat/buffs/BuffAddWave.h"
#include "combat/buffs/BuffManage.h"
#include "combat/effects/GroundEffManage.h"
#include "combat/hero/TufkaItem.h"
#include "config/Saturated.h"
#include "core/log/Debugger.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {

/// Chances come in tenths: 0.35 passes four draws of ten.
bool passes(float chance) {
    // The comparison is strict, so a chance of 0 never passes and a chance of 1 passes with any
    // draw from 0 to 9.
    return float(randomRange(0, 10)) < chance * 10;
}

HurtType explosionColour(int buffId) {
    if (BuffManage::thdrSptRgeArr.holds(buffId))
        return HurtType::Purple;
    return buffId < BuffManage::thdrSptRgeArr.first ? HurtType::Red : HurtType::Green;
}

}  // namespace

float BuffManage::RecoveryHp(BuffIds list) {
    const auto* row = owned<CfgBuffRecoveryHp>(list, RecoveryHpRgeArr);
    return row && passes(row->rate) ? row->value : 0;
}

void BuffManage::AddWave(BuffCdHelper& buffCdHelper, LivingItem& thrower, BuffIds list, Vec3 pos, Vec3 euler) {
    constexpr int kKeysPerType = 10000;
    constexpr float kLongestFlight = 2;
    for (const int id : GetBuffsInList(list, addWaveRgeArr)) {
        const auto& row = CfgBuffAddWave::byId(id);
        // Type 2 with id 3 gives key 20003, so each wave id has a cooldown of its own. The product
        // is taken in 64 bits and the sum saturates instead of overflowing.
        const int key = Saturated::sum(row.id, std::int64_t(row.type) * kKeysPerType);  // a type may be any int
        if (buffCdHelper.CheckCd(key) || !passes(row.chance))
            continue;
        // Reached only after a lucky draw; a failed one costs no cooldown, and the next segment
        // draws again.
        buffCdHelper.AddBuffCd(key, row.cd);
        if (Node* wave = GroundEffManage::Instance().PlayWorldEff(row.effect_missile, pos, euler, kLongestFlight))
            wave->require<BuffAddWave>().SetData(row, thrower);
    }
}

void BuffManage::ExplosionSprint(BuffIds list, Vec3 pos) {
    Fight& fight = Fight::get();
    for (const int id : GetBuffsInList(list, explosionSprintRgeArr)) {
        const auto& row = CfgBuffExplosionSprint::byId(id);
        if (!row.effect_scene.empty()) {
            Debugger::Log("ExplosionSprint..1..{} ({}, {}, {}) {}", row.effect_scene, pos.x, pos.y, pos.z, row.radius);
            GroundEffManage::Instance().PlayGroundEff(row.effect_scene, pos, Vec3(row.radius));
        }
        // Rolled once for each blast, so all monsters in it take the same amount: a roll of 150
        // with dmg_times 0.75 gives 112.5, sent as -112.
        const float amount = -std::trunc(fight.tkItem->CalCritHuntVal() * row.dmg_times);
        for (const Ref<ArmyItem>& entry : fight.armyItems)
            if (!entry)
                Debugger::Log("sprint null..");
        for (ArmyItem* monster : fight.monstersWithin(row.radius, pos))
            monster->OnAttack({.amount = amount}, explosionColour(id));
    }
}

void BuffManage::InvincibleSprint(BuffCdHelper& buffCdHelper, BuffIds list) {
    const auto* row = owned<CfgBuffInvincibleSprint>(list, InvincibleSprintRgeArr);
    if (!row || buffCdHelper.CheckCd(row->type))
        return;
    // The cooldown has its own key beside the buff's and starts together with it: an interval of 5
    // seconds and a buff of 1 leave 4 without protection.
    buffCdHelper.AddBuffCd(row->type, row->interval_time);
    buffCdHelper.OnBuff<Wudi>(row->last_time);
}

void BuffManage::AttackRateCri(BuffCdHelper& buffCdHelper, BuffIds list) {
    // Another critical roll during the buff can only prolong it; the value from the first one
    // stays.
    if (const auto* row = owned<CfgBuffAttackRateCri>(list, AttackRateCriRgeArr))
        buffCdHelper.OnBuff<Gongsu>(row->last_time, row->value);
}

void BuffManage::CircleBall(BuffCdHelper& buffCdHelper, BuffIds list) {
    // When the skill is raised, OnBuff returns the ball already in orbit and setRow gives it the
    // new radius and damage. A new ball has no row until then, so setRow must come before its
    // first Update.
    if (const auto* row = owned<CfgBuffCircleBall>(list, CircleBallRgeArr))
        buffCdHelper.OnBuff<::CircleBall>(BuffCd::kForGood).setRow(*row);
}
