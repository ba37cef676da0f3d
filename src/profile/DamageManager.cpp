/*
 * Computes hit damage, attribute totals and fight power. For fight power, attack and life each
 * pass through `Total`, `FightingCapacity` multiplies the two, and the product is rounded up to an
 * int. The hero's figures are read afresh from the save store and the worn equipment at each call,
 * while a single piece is rated on a fixed base in place of the character.
 */
#include "profile/DamageManager.h"

#include "config/Saturated.h"
#include "core/log/Debugger.h"
#include "engine/storage/SaveStore.h"
#include "profile/Decimals.h"
#include "profile/KeyType.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr float kWeakestHit = 0.9f;
// Used when no character has been saved; together they give a fight power of 100 x 10000 / 1000 =
// 1000.
constexpr double kAttackWithoutRole = 100, kLifeWithoutRole = 10000;
/// Stands in for the character's attack and life when a piece of equipment is rated.
constexpr double kRatingBase = 10;

template <class Number>
Number warnAndGive(Number fallback, std::string_view warning) {
    Debugger::LogWarning(warning);
    return fallback;
}

/// The one rounding of fight power, for the hero and for a piece alike. A power beyond the int shows as its top.
int roundedUpPower(double totalAttack, double totalLife) {
    return Saturated::roundedUp(DamageManager::FightingCapacity(totalAttack, totalLife));
}

float rollDamage(float attack, float factor, float decrease, std::string_view warning) {
    // Zero attack and full reduction are ordinary cases and give 0 without a warning, which leaves
    // the warning below to a negative attack or factor.
    if (attack == 0 || decrease >= 1)
        return 0;
    // Attack 200, factor 2 and decrease 0.25 give 270 to 300.
    const float damage = (1 - decrease) * (randomRange(kWeakestHit, 1.f) * attack * factor);
    return damage < 0 ? warnAndGive(0.f, warning) : damage;
}

}  // namespace

float DamageManager::NormalDamage(float attack, float decrease) {
    return rollDamage(attack, 1, decrease, "伤害计算错误");
}

float DamageManager::CriticalStrikeDamage(float attack, float criticalStrike, float decrease) {
    return rollDamage(attack, criticalStrike, decrease, "暴击伤害计算错误");
}

double DamageManager::Total(double baseAttribute, double talentAdd, double baseEquipAdd, double playerUpgradeAdd,
                            double skillAdd, double subEquipAdd, double encounterAdd) {
    // The fractions multiply instead of adding up: 100 + 20 + 30 with fractions of 0.1 and 0.2
    // gives 150 x 1.1 x 1.2 = 198, not 195.
    const double total = Decimals::cleaned((baseAttribute + talentAdd + baseEquipAdd) * (1 + playerUpgradeAdd) *
                                           (1 + skillAdd) * (1 + subEquipAdd) * (1 + encounterAdd));
    return total <= 0 ? warnAndGive(0., "总攻击力/总生命值计算错误") : total;
}

float DamageManager::Decrease(float talentDec, float EquipDec, float skillDec) {
    const float decrease = talentDec + EquipDec + skillDec;
    return decrease > 1 ? warnAndGive(1.f, "减伤率大于1错误") : decrease;
}

float DamageManager::CriticalStrike(float talentCS, float EquipCS, float skillCS) {
    const float chance = talentCS + EquipCS + skillCS;
    return chance < 0 ? warnAndGive(0.f, "暴击率小于0错误") : chance;
}

float DamageManager::CSMultiplyingPower(float baseCSMP, float talentCSMP, float EquipCSMP, float skillCSMP) {
    // The bonuses add up on top of 1 before the base multiplies them: base 1.5 with 0.1 and 0.2
    // gives 1.3 x 1.5 = 1.95.
    const float factor = (talentCSMP + 1 + EquipCSMP + skillCSMP) * baseCSMP;
    return factor < 0 ? warnAndGive(0.f, "暴击伤害倍率小于0错误") : factor;
}

double DamageManager::FightingCapacity(double totalattack, double totalhealth) {
    // Cleaned before `roundedUpPower` sees it, or noise just above a whole number would cost a
    // point: 441.00000000000006 would show as 442.
    const double power = Decimals::cleaned(totalattack * totalhealth / 1000);
    return power == 0 ? warnAndGive(0., "战斗力为0错误") : power;
}

double DamageManager::CalTotalAttack() {
    const auto role = GetRoleAttr();
    if (!role)
        return kAttackWithoutRole;
    const EquipAttr worn = GoodsCenterManager::Instance().getWearEquiupFightPowerAttr();
    const int talent = GetTalentAttackLife().attack;
    return Total(role->attack, talent, worn.baseAttack, Decimals::asWritten(role->att_up), 0, worn.extraAttack, 0);
}

double DamageManager::CalTotalLife() {
    const auto role = GetRoleAttr();
    if (!role)
        return kLifeWithoutRole;
    const EquipAttr worn = GoodsCenterManager::Instance().getWearEquiupFightPowerAttr();
    const int talent = GetTalentAttackLife().life;
    Debugger::Log("talentAddLife------: {}", talent);
    return Total(role->life, talent, worn.baseLife, Decimals::asWritten(role->life_up), 0, worn.extraLife, 0);
}

int DamageManager::getFightPower() {
    return roundedUpPower(CalTotalAttack(), CalTotalLife());
}

int DamageManager::getOneEquipADDFightPower(const EquipData& equipData) {
    return fightPowerOf(GoodsCenterManager::Instance().getOneEquiupFightPowerAttr(equipData));
}

int DamageManager::fightPowerOf(const EquipAttr& attr) {
    // A piece with base attack 90 and base life 490 rates (10 + 90) x (10 + 490) / 1000 = 50. One
    // without attributes comes to 0.1, which rounds up to 1.
    return roundedUpPower(Total(kRatingBase, 0, attr.baseAttack, 0, 0, attr.extraAttack, 0),
                          Total(kRatingBase, 0, attr.baseLife, 0, 0, attr.extraLife, 0));
}

std::optional<RoleAttr> DamageManager::GetRoleAttr() {
    return SaveStore::get().find<RoleAttr>(KeyType::roleAttr);
}

TalentAttack_Life DamageManager::GetTalentAttackLife() {
    return SaveStore::get().load(KeyType::talentAttack_Lives, TalentAttack_Life());
}
