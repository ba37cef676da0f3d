/*
 * Flies a wave forward and hurts monsters near it until its life runs out. Enabling sets the
 * clocks, and SetData supplies the row and the thrower; until then onFrame does nothing. Disabling
 * forgets the row and the hit list, so the next flight starts afresh.
 */
#include "combat/buffs/BuffAddWave.h"

#include "combat/army/ArmyItem.h"
#include "combat/buffs/BuffManage.h"

using namespace engine;

namespace {

constexpr float kProbeInterval = 0.2f;
constexpr BuffRange kFireWaves{1, 4};

}  // namespace

void BuffAddWave::SetData(const CfgBuffAddWave& row, LivingItem& thrower) {
    item = &row;
    livingItem = thrower;
}

void BuffAddWave::onEnable() {
    nextProbe = GameTime::get().now() + kProbeInterval;
    passTime = GameTime::get().now() + lifeTime;
}

void BuffAddWave::onDisable() {
    item = nullptr;
    alreadyHit.clear();
}

void BuffAddWave::onFrame() {
    const double now = GameTime::get().now();
    if (!item)
        return;
    if (now >= passTime) {
        node().hide();
        return;
    }
    node().setPosition(node().position() + node().forward() * speed * deltaTime());
    if (now < nextProbe)
        return;
    // Counted from now, so a slow frame leads to one probe, not several to catch up.
    nextProbe = now + kProbeInterval;
    for (ArmyItem* monster : Fight::get().monstersWithin(range, node().position()))
        if (!monster->isDead && std::ranges::count(alreadyHit, monster) == 0)
            hurt(*monster);
}

void BuffAddWave::hurt(ArmyItem& monster) {
    // Noted before the attack, so later probes of this flight skip the monster.
    alreadyHit.push_back(&monster);
    const bool fire = kFireWaves.holds(item->id);
    const float roll = livingItem->CalCritHuntVal();
    float damage = roll * item->dmg_times;
    // The bonus multiplies: a roll of 100 with dmg_times 1.5 and a bonus of 0.2 gives 150, then
    // 180.
    if (fire && BuffManage::IsFireWaveIdInChangeArr(item->id))
        damage += damage * BuffManage::GetFireWaveAddTime(Fight::get().combid());
    Log::info("本身伤害{}暴风雪伤害倍率：{}/伤害:{}", roll, item->dmg_times, damage);
    monster.OnAttack({.amount = -std::trunc(damage)}, fire ? HurtType::Red : HurtType::Blue);
}
