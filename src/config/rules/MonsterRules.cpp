// The monsters' rows agree with what the fight takes for granted of them.

#include <algorithm>

#include "config/NamedRows.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/CreatureTables.h"

namespace {

/// The crowd is kept at the range of this row, and all archers share the range of the other.
constexpr int kCrowdKeeper = 1, kArcher = 5;
constexpr const char* kArcherModel = "huli_gongjian";
constexpr const char* kBareHandModel = "houzi_tushou";

void checkMonsters(FaultReport& report) {
    for (const CfgMonsters& row : CfgMonsters::rows()) {
        report.require(row.unit_type >= 2 && row.unit_type <= 4, placeOf(row), "unit_type is 2, 3 or 4");
        if (std::ranges::count(NamedRows::kBareHandMonkeys, row.id))
            report.require(row.model.starts_with(kBareHandModel), placeOf(row) + R"(, column "model")",
                           "{} does not start with {}, but the level takes this row for a bare-hand monkey", row.model,
                           kBareHandModel);
    }
}

void checkRanges(FaultReport& report) {
    for (const CfgMonsters& row : CfgMonsters::rows()) {
        report.require(row.range >= CfgMonsters::byId(kCrowdKeeper).range, placeOf(row),
                       "the crowd is kept at row 1's range, so a shorter one never reaches the hero");
        if (row.id == kArcher || row.model == kArcherModel)
            report.require(row.model == kArcherModel && row.range == CfgMonsters::byId(kArcher).range, placeOf(row),
                           "row 5 is the archer, and all archers share its range");
    }
}

}  // namespace

void checkMonsterRules(FaultReport& report) {
    report.judge(placeOf<CfgMonsters>(), checkMonsters);
}

void checkMonsterDesign(FaultReport& report) {
    report.judge(placeOf<CfgMonsters>(), checkRanges);
}
