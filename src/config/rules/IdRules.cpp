// The tables that the game reads by position, or by the id before or after a row: their ids run 1, 2, 3 and so on.

#include "config/rules/RuleTopics.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/LevelTables.h"
#include "config/tables/RewardTables.h"

namespace {

/// One line for the first id out of place: each after it is only out of place because of that one.
template <class Row>
void requireIdsInOrder(FaultReport& report) {
    for (int expected = 1; const Row& row : Row::rows())
        if (!report.require(row.id == expected++, placeOf(row), "the ids must count up from 1 without a gap"))
            return;
}

template <class... Rows>
void requireIdsInOrderOf(FaultReport& report) {
    (report.judge(placeOf<Rows>(), requireIdsInOrder<Rows>), ...);
}

}  // namespace

void checkIdsInOrder(FaultReport& report) {
    requireIdsInOrderOf<CfgCommon, CfgSound, CfgItems, CfgZGuideMask, CfgCharacters, CfgStarUp, CfgTalent,
                        CfgEquipmentEnhance, CfgEquipmentAddition, CfgChapterReward, CfgLevel, CfgLevelInfo,
                        CfgMonsterPool>(report);
}
