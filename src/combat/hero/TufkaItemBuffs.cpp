/*
 * Turns the skills picked in this run into effects on the hero and on the monsters he hits.
 * `RefreshBuffList` copies the buff ids from the fight, and `AddBuffToHero` applies one new id: a
 * look, more life, circling balls, or flags for what his hits inflict. `afflict` later reads those
 * flags for each monster.
 */
#include "combat/army/ArmyItem.h"
#include "combat/buffs/BuffManage.h"
#include "combat/hero/TufkaItem.h"
#include "config/Saturated.h"
#include "config/tables/LevelTables.h"
#include "engine/anim/particles/ParticleEffect.h"
#include "engine/base/Random.h"

using namespace engine;

void TufkaItem::RefreshBuffList() {
    buffList.clear();
    for (const CfgAbility* ability : Fight::get().mycfgAbilities)
        buffList.push_back(ability->buff);
}

namespace {

/// The skills that show a look for as long as he has them.
constexpr std::pair<BuffRange, TufkaItem::BuffLook> kLooks[] = {
    {BuffManage::attackUpRgeArr, TufkaItem::BuffLook::Fire},
    {BuffManage::attackRateRgeArr, TufkaItem::BuffLook::Fire},
    {BuffManage::liftAttackRgeArr, TufkaItem::BuffLook::Fire},
    {BuffManage::reduceDmgRgeArr, TufkaItem::BuffLook::Ice},
    {BuffManage::critRateRgeArr, TufkaItem::BuffLook::Thunder},
};

}  // namespace

// The id is checked against every kind in turn. The life raise and the balls are worked out from
// the whole `buffList`, not from this id alone, which is why the list must be refreshed first.
void TufkaItem::AddBuffToHero(int buffId) {
    for (const auto& [kind, look] : kLooks)
        if (kind.holds(buffId))
            SetBuffLook(look, true);
    if (BuffManage::maxHpRgeArr.holds(buffId))
        AddMaxHpBuff();
    if (BuffManage::CircleBallRgeArr.holds(buffId))
        BuffManage::CircleBall(buffCdHelper, buffList);

    const int debuff = BuffManage::CovertAddtionIdToBuffId(buffId);
    // The flags are only ever added to here, so a later skill of another kind doesn't switch off
    // an earlier one.
    giveMonsSlowRate |= BuffManage::slowRateRgeArr.holds(debuff);
    giveMonsSlowAtk |= BuffManage::slowAtkRgeArr.holds(debuff);
    giveMonsContHurt |= BuffManage::dotRgeArr.holds(debuff);
}

// Every level of the skill heals by its whole raise.
void TufkaItem::AddMaxHpBuff() {
    // The raise is taken from the life before buffs, so levels don't compound. With 1000 life, a
    // rate of 0.2 gives 1200, and a later rate of 0.5 gives 1500, not 1800.
    const float raise = BuffManage::GetMaxHpRate(buffList) * oriMaxHp;
    maxHp = heldLife(oriMaxHp + raise);
    GetViewHelp().SetNewMaxHp(Saturated::truncated(maxHp));
    GetViewHelp().ChangeHpText(Saturated::truncated(raise));
}

// Several kinds share the fire look, so it counts as held while any one of them is in the list.
bool TufkaItem::skillsHoldLook(BuffLook look) const {
    return std::ranges::any_of(kLooks, [&](const auto& entry) {
        return entry.second == look && std::ranges::any_of(buffList, [&](int id) { return entry.first.holds(id); });
    });
}

void TufkaItem::SetBuffLook(BuffLook look, bool flag) {
    // The paths stand in the order of `BuffLook`, whose value is the index; a new look needs its
    // path at the same position.
    constexpr std::array kPaths{"Bip001/fireBuff", "Buff_B_01", "Bip001/thdrBuff", "recvBuff", "Bip001/wudibuff"};
    Node& effect = node().at(kPaths.at(size_t(look)));
    effect.setActive(flag);
    if (flag)
        restartParticles(effect);
}

void TufkaItem::onCriticalRoll() {
    BuffManage::AttackRateCri(buffCdHelper, buffList);
}

void TufkaItem::afflict(ArmyItem& monster) const {
    if (giveMonsSlowRate)
        monster.debuffs.SetSlowRateBuff();
    if (giveMonsSlowAtk)
        monster.debuffs.SetAttackDownBuff();
    if (giveMonsContHurt)
        monster.debuffs.SetContDotBuff();
    const auto [chance, seconds] = BuffManage::GetParalyParam(Fight::get().combid());
    // With no duration nothing is drawn. A chance of 0.25 passes for draws from 1 to 25, and a
    // chance of 0 never passes, as the draw starts at 1.
    if (seconds > 0 && chance * 100 >= float(randomRange(1, 101)))
        monster.SetParalyState(seconds);
}
