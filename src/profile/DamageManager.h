#pragma once

#include <optional>

#include "core/UnitySingleton.h"
#include "profile/records/ProfileRecords.h"

struct EquipAttr;
struct EquipData;

/// The arithmetic of attributes, damage and fight power. A result out of range is logged and replaced by the nearest
/// sensible one.
class DamageManager : public UnitySingleton<DamageManager> {
public:
    /// 90 to 100 % of the attack, less the fraction `decrease`.
    static float NormalDamage(float attack, float decrease);
    static float CriticalStrikeDamage(float attack, float criticalStrike, float decrease);
    /// No attack of the game is a spell.
    static float SpellDamage() { return 0; }

    /// Total attack or life: the sum of the first three, raised by each of the four fractions. Totals and fight power
    /// are worked out in decimals (see `Decimals`), so that a number which is whole on paper shows whole everywhere.
    static double Total(double baseAttribute, double talentAdd, double baseEquipAdd, double playerUpgradeAdd,
                        double skillAdd, double subEquipAdd, double encounterAdd);
    /// The fraction of damage that is taken off.
    static float Decrease(float talentDec, float EquipDec, float skillDec);
    /// The chance of a critical hit.
    static float CriticalStrike(float talentCS, float EquipCS, float skillCS);
    /// The factor of a critical hit.
    static float CSMultiplyingPower(float baseCSMP, float talentCSMP, float EquipCSMP, float skillCSMP);
    static double FightingCapacity(double totalattack, double totalhealth);

    /// The hero's totals, from the character and talents as they were last saved, and the worn equipment.
    static double CalTotalAttack();
    static double CalTotalLife();
    /// The fight power of the hero's totals, rounded up.
    static int getFightPower();
    static int getOneEquipADDFightPower(const EquipData& equipData);
    /// The same rating, of attributes that are already added up.
    static int fightPowerOf(const EquipAttr& attr);

    static std::optional<RoleAttr> GetRoleAttr();
    static TalentAttack_Life GetTalentAttackLife();
};
