// Every buff that can be granted does something. A slip here would be silent: an unknown id reads as no buff.

#include <algorithm>
#include <cmath>

#include "config/BuffKinds.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/EffectBuffTables.h"
#include "config/tables/LevelTables.h"
#include "config/tables/StatBuffTables.h"

namespace {

// Refuses an id that lies in one of the four debuff ranges. A skill or a combination has to name
// the CfgBuffAttackAddition row that inflicts the debuff, not the debuff itself.
void checkGrant(FaultReport& report, const std::string& place, int buffId) {
    for (const BuffRange debuffs :
         {BuffKinds::slowAtkRgeArr, BuffKinds::dotRgeArr, BuffKinds::slowRateRgeArr, BuffKinds::paralyRgeArr})
        report.require(!debuffs.holds(buffId), place, "the debuff {} is granted by its id in CfgBuffAttackAddition",
                       buffId);
}

template <class Row>
void requireTenths(FaultReport& report, const Row& row, float chance) {
    // A float cannot hold 0.3 exactly, so the product is compared with a tolerance. A chance of
    // 0.25 gives 2.5, which rounds to 3; the gap of 0.5 is refused.
    constexpr float kRounding = 1e-4f;
    report.require(std::abs(chance * 10 - std::round(chance * 10)) < kRounding, placeOf(row), "chances come in tenths");
}

void checkGrants(FaultReport& report) {
    for (const CfgAbility& row : CfgAbility::rows())
        checkGrant(report, placeOf(row), row.buff);
    for (const CfgAbilityComb& row : CfgAbilityComb::rows())
        for (const int buffId : {row.buff_3, row.buff_6})
            checkGrant(report, placeOf(row), buffId);
}

/// A paralysis takes its chance from the addition that inflicts it.
void checkParalyses(FaultReport& report) {
    // One addition whose buff_id is the paralysis's id is enough; the search stops at the first.
    for (const CfgBuffParalysis& row : CfgBuffParalysis::rows())
        report.require(CfgBuffAttackAddition::find(&CfgBuffAttackAddition::buff_id, row.id), placeOf(row),
                       "no row of CfgBuffAttackAddition inflicts it, and gives its chance");
}

// Judges only the step of the chances. That they lie from 0 to 1 is left to their column
// declarations: 1.2 would pass here.
void checkChances(FaultReport& report) {
    for (const CfgBuffRecoveryHp& row : CfgBuffRecoveryHp::rows())
        requireTenths(report, row, row.rate);
    for (const CfgBuffAddWave& row : CfgBuffAddWave::rows())
        requireTenths(report, row, row.chance);
}

}  // namespace

void checkBuffRules(FaultReport& report) {
    // Each fault names the row that grants the buff, in CfgAbility or CfgAbilityComb, rather than
    // the table given here.
    report.judge(placeOf<CfgBuffList_BUFF>(), checkGrants);
    report.judge(placeOf<CfgBuffParalysis>(), checkParalyses);
}

void checkBuffDesign(FaultReport& report) {
    report.judge(placeOf<CfgBuffRecoveryHp>(), checkChances);
}
