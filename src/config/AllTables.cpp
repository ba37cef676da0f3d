#include "config/AllTables.h"

#include "config/tables/CreatureTables.h"
#include "config/tables/EffectBuffTables.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/LevelTables.h"
#include "config/tables/RewardTables.h"
#include "config/tables/SkillTables.h"
#include "config/tables/StatBuffTables.h"

namespace {

template <class... Rows>
std::vector<TableInfo> describeTables() {
    return {TableInfo{Rows::GetFilePath(), [] { return Rows::rows().size(); },
                      [](int id) { return Rows::find(id) != nullptr; }}...};
}

}  // namespace

std::vector<TableInfo> allTables() {
    return describeTables<
        CfgAbility, CfgAbilityComb, CfgAbilityRandom, CfgAceSkill, CfgAchieve, CfgBuffAddWave, CfgBuffAttackAddition,
        CfgBuffAttackRate, CfgBuffAttackRateCri, CfgBuffAttackUp, CfgBuffAttackUpByLifeLimit, CfgBuffAttackUpLife,
        CfgBuffBounce, CfgBuffChangeDmgTimes, CfgBuffChangeTime, CfgBuffCircleBall, CfgBuffCriticalRate,
        CfgBuffCriticalUp, CfgBuffDot, CfgBuffExplosionSprint, CfgBuffHpIncrease, CfgBuffInvincibleSprint,
        CfgBuffKillBoss, CfgBuffLevelCoinUp, CfgBuffList_BUFF, CfgBuffMaxHp, CfgBuffMissileSpeed, CfgBuffParalysis,
        CfgBuffRangeBounce, CfgBuffRecoveryHp, CfgBuffRecoveryHpLevel, CfgBuffReduceDmg, CfgBuffSlow,
        CfgBuffSprintDistance, CfgBuffWeakCritical, CfgChapterReward, CfgCharacters, CfgCheckIn, CfgCommon,
        CfgEquipmentAddition, CfgEquipmentConvert, CfgEquipmentDrop, CfgEquipmentEnhance, CfgEquipments, CfgItems,
        CfgLevel, CfgLevelInfo, CfgLevelReward, CfgMissile, CfgMonsterPool, CfgMonsters, CfgOfflineReward, CfgQuest,
        CfgShopChest, CfgSkillAreaHit, CfgSkillBigPinwheel, CfgSkillBurstShoot, CfgSkillCircleHit, CfgSkillDash,
        CfgSkillList, CfgSkillMelee, CfgSkillMultiShoot, CfgSkillSectorhit, CfgSkillShockWave, CfgSkillThrowBomb,
        CfgSound, CfgStarUp, CfgTalent, CfgTalentUpgrade, CfgZGuideMask>();
}
