#pragma once

#include "config/BuffKinds.h"
#include "config/tables/EffectBuffTables.h"
#include "config/tables/StatBuffTables.h"
#include "engine/base/Math.h"

class BuffCdHelper;
class LivingItem;

/// What a list of buff ids is worth, by the kinds of BuffKinds. A kind's level in a list is its first id there, and a
/// kind that the list lacks gives 0. Only equipment bonuses add up.
class BuffManage : public BuffKinds {
public:
    // Finding and changing ids

    /// The first id of the kind, or 0.
    static int GetBuffInList(BuffIds list, BuffRange kind);
    static std::vector<int> GetBuffsInList(BuffIds list, BuffRange kind);
    /// The debuff that an addition id stands for, or -1.
    static int CovertAddtionIdToBuffId(int addId);
    /// These three give -1 for none.
    static int GetAttackDownBuffId(BuffIds list) { return debuffId(list, slowAtkRgeArr); }
    static int GetSlowRateBuffId(BuffIds list) { return debuffId(list, slowRateRgeArr); }
    static int GetContPosiBuffId(BuffIds list) { return debuffId(list, dotRgeArr); }
    /// Adds the kind at its first level, or raises it by one, up to its last.
    static void AddBuffToList(std::vector<int>& list, BuffRange kind);
    static void AddMaxHpBuff(std::vector<int>& list) { AddBuffToList(list, maxHpRgeArr); }
    static void AddPoisSlowBuff(std::vector<int>& list) { AddBuffToList(list, slowRateRgeArr); }
    static void AddThdrSprintBuff(std::vector<int>& list) { AddBuffToList(list, thdrSptRgeArr); }
    static void AddCritUpBuff(std::vector<int>& list) { AddBuffToList(list, critUpRgeArr); }
    static void AddCritRateBuff(std::vector<int>& list) { AddBuffToList(list, critRateRgeArr); }
    static void AddAttackUpBuff(std::vector<int>& list) { AddBuffToList(list, attackUpRgeArr); }
    static void AddContDotBuff(std::vector<int>& list) { AddBuffToList(list, dotRgeArr); }
    static void AddAttackDownBuff(std::vector<int>& list) { AddBuffToList(list, slowAtkRgeArr); }
    static void AddRecoverHpLevelBuff(std::vector<int>& list) { AddBuffToList(list, recoverHpLevelRgeArr); }
    static void AddReduceDmgBuff(std::vector<int>& list) { AddBuffToList(list, reduceDmgRgeArr); }
    static void AddLifeAttackBuff(std::vector<int>& list) { AddBuffToList(list, liftAttackRgeArr); }
    static void AddAttackRateBuff(std::vector<int>& list) { AddBuffToList(list, attackRateRgeArr); }
    /// Removes each of the kind's ids once.
    static void ClearBuff(std::vector<int>& list, BuffRange kind);
    static void ClearPoisSlowBuff(std::vector<int>& list) { ClearBuff(list, slowRateRgeArr); }
    static void ClearContDotBuff(std::vector<int>& list) { ClearBuff(list, dotRgeArr); }
    static void ClearAttackSlowBuff(std::vector<int>& list) { ClearBuff(list, slowAtkRgeArr); }

    // The hero's skills

    static float GetAttackUpParam(BuffIds list) { return column(list, attackUpRgeArr, &CfgBuffAttackUp::value); }
    static float GetAttackRate(BuffIds list) { return column(list, attackRateRgeArr, &CfgBuffAttackRate::value); }
    static float GetCritRateParam(BuffIds list) { return column(list, critRateRgeArr, &CfgBuffCriticalRate::value); }
    static float GetCritUpParam(BuffIds list) { return column(list, critUpRgeArr, &CfgBuffCriticalUp::value); }
    static float WeakCritical(BuffIds list) { return column(list, WeakCriticalArr, &CfgBuffWeakCritical::value); }
    static float GetMaxHpRate(BuffIds list) { return column(list, maxHpRgeArr, &CfgBuffMaxHp::value); }
    static float GetReduceDmgRate(BuffIds list) { return column(list, reduceDmgRgeArr, &CfgBuffReduceDmg::value); }
    static float Bounce(BuffIds list) { return column(list, BounceRgeArr, &CfgBuffBounce::dmg_times); }
    static float RangeBounce(BuffIds list) { return column(list, RangeBounceRgeArr, &CfgBuffRangeBounce::value); }
    static float GetRecoverHpLevelRate(BuffIds list) {
        return column(list, recoverHpLevelRgeArr, &CfgBuffRecoveryHpLevel::value);
    }
    /// The attack bonus for having lost that share of his life.
    static float GetLifeAttackParam(BuffIds list, float loseRate);
    /// The attack bonus for still having that share.
    static float AttackUpByLifeLimit(BuffIds list, float ratio);
    /// Draws whether a kill heals, and gives the share of his life.
    static float RecoveryHp(BuffIds list);

    static float GetThudrSprintParam(BuffIds list, float CfgBuffExplosionSprint::*param) {
        return column(list, thdrSptRgeArr, param);
    }
    static float GetAttackDownParam(BuffIds list, float CfgBuffAttackUp::*param) {
        return column(list, slowAtkRgeArr, param);
    }
    static float GetContDotParam(BuffIds list, float CfgBuffDot::*param) { return column(list, dotRgeArr, param); }
    static float GetPoisSlowParam(BuffIds list, float CfgBuffSlow::*param) {
        return column(list, slowRateRgeArr, param);
    }

    // Element combinations

    static float GetBossDmgUpRate(BuffIds list) { return column(list, bossDmgUpRgeArr, &CfgBuffKillBoss::value); }
    static float GetMissDnSpdRate(BuffIds list) { return column(list, missSpdRgeArr, &CfgBuffMissileSpeed::value); }
    static float GetSptDisAddRate(BuffIds list) { return column(list, sptDisRgeArr, &CfgBuffSprintDistance::value); }
    static float GetPreBossRecvRate(BuffIds list) {
        return column(list, preBossRecvRgeArr, &CfgBuffRecoveryHpLevel::value);
    }
    static float GetFireWaveAddTime(BuffIds list) {
        return column(list, chgDmgTimeRgeArr, &CfgBuffChangeDmgTimes::value);
    }
    /// Whether that bonus, owned or not, is for this wave.
    static bool IsFireWaveIdInChangeArr(int buffId);
    /// The stronger of the two variants counts.
    static float GetChangeBuffTime(BuffIds list);
    static bool IsPosiBuffIdInChangeArr(BuffIds list, int posiId);
    struct Paralysis {
        float chance = 0, seconds = 0;
    };
    static Paralysis GetParalyParam(BuffIds list);

    // Equipment

    static float GetEquipTotalAttackUp(BuffIds list) { return sum<CfgBuffAttackUp>(list, eqpAttackUpRgeArr); }
    static float GetEquipTotalLifeUp(BuffIds list) { return sum<CfgBuffHpIncrease>(list, eqpLifeUpRgeArr); }
    static float GetEquipTotalDecDmg(BuffIds list) { return sum<CfgBuffReduceDmg>(list, eqpDecDmgRgeArr); }
    static float GetEquipTotalCritHurt(BuffIds list) { return sum<CfgBuffCriticalUp>(list, eqpCritHurtRgeArr); }
    static float GetEquipTotalToBossHurt(BuffIds list) { return sum<CfgBuffKillBoss>(list, eqpToBossHurtRgeArr); }
    static float GetEquipTotalDecCloseHurt(BuffIds list) { return sum<CfgBuffReduceDmg>(list, eqpDecCloseHurtRgeArr); }
    static float GetEquipTotalDecDisHurt(BuffIds list) { return sum<CfgBuffReduceDmg>(list, eqpDecDisHurtRgeArr); }
    static float GetEquipTotalCritRateHurt(BuffIds list) { return sum<CfgBuffCriticalRate>(list, eqpCritRateRgeArr); }
    /// A column of an equipment attack bonus; 0 for any other buff.
    static float AddEquipmentProp(int buffId, float CfgBuffAttackUp::*param);

    // Skills that act at a moment of the fight

    /// At the start of a combo segment.
    static void AddWave(BuffCdHelper& buffCdHelper, LivingItem& thrower, BuffIds list, engine::Vec3 pos,
                        engine::Vec3 euler);
    /// These two at the start of a roll.
    static void ExplosionSprint(BuffIds list, engine::Vec3 pos);
    static void InvincibleSprint(BuffCdHelper& buffCdHelper, BuffIds list);
    /// After a critical roll.
    static void AttackRateCri(BuffCdHelper& buffCdHelper, BuffIds list);
    /// When the skill is picked or raised.
    static void CircleBall(BuffCdHelper& buffCdHelper, BuffIds list);

private:
    static int debuffId(BuffIds list, BuffRange kind);

    template <class Row>
    static const Row* owned(BuffIds list, BuffRange kind) {
        const int id = GetBuffInList(list, kind);
        return id == 0 ? nullptr : &Row::byId(id);
    }
    template <class Row, class Number>
    static float column(BuffIds list, BuffRange kind, Number Row::*member) {
        const Row* row = owned<Row>(list, kind);
        return row ? float(row->*member) : 0;
    }
    template <class Row>
    static float sum(BuffIds list, BuffRange kind) {
        float total = 0;
        for (const int id : list)
            total += kind.holds(id) ? Row::byId(id).value : 0;
        return total;
    }
};
