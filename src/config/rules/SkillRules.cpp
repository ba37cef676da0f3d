// The monsters' skills: each blow falls before its skill ends.

#include <algorithm>

#include "config/rules/RuleTopics.h"
#include "config/tables/SkillTables.h"

namespace {

/// The earliest that a class ends its sector strike: the wolf and the pig from its start, the bears from the end of
/// its warning; and the earliest that one ends its circle strike after the warning is full. The blow falls `dmg_time`
/// after the warning, and must come before the end.
constexpr float kSectorSeconds = 2, kSectorRecovery = 1.5f, kCircleRecovery = 1.4f;

void checkTiming(FaultReport& report) {
    for (const CfgSkillSectorhit& row : CfgSkillSectorhit::rows())
        report.require(row.prepare_time + row.dmg_time < kSectorSeconds && row.dmg_time < kSectorRecovery, placeOf(row),
                       "the blow falls after the end");
    for (const CfgSkillCircleHit& row : CfgSkillCircleHit::rows())
        report.require(row.dmg_time < kCircleRecovery, placeOf(row), "the blow falls after the end");
}

}  // namespace

void checkSkillDesign(FaultReport& report) {
    report.judge(placeOf<CfgSkillSectorhit>(), checkTiming);
}
