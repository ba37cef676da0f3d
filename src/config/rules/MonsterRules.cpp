// The monsters' rows agree with what the fight takes for granted of them.

#include <algorithm>
#include <vector>

#include <fmt/ranges.h>

#include "config/NamedRows.h"
#include "config/rules/Column.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/CreatureTables.h"

namespace {

using NamedRows::kCrowdKeeper;
/// All archers share the range of this row.
constexpr int kArcher = 5;
constexpr const char* kArcherModel = "huli_gongjian";
constexpr const char* kBareHandModel = "houzi_tushou";

void checkMonsters(FaultReport& report) {
    for (const CfgMonsters& row : CfgMonsters::rows()) {
        if (std::ranges::count(NamedRows::kBareHandMonkeys, row.id))
            report.require(row.model.starts_with(kBareHandModel), placeOf(row) + R"(, column "model")",
                           "{} does not start with {}, but the level takes this row for a bare-hand monkey", row.model,
                           kBareHandModel);
    }
}

/// The crowd is kept off the hero at row 1's range, so a monster of a shorter one never comes near enough to strike,
/// and a fight that waits for it to fall never ends. Where row 1 is longer than several others, row 1 is the slip.
void checkReach(FaultReport& report) {
    const CfgMonsters& keeper = CfgMonsters::byId(kCrowdKeeper);
    std::vector<int> shorter;
    for (const CfgMonsters& row : CfgMonsters::rows())
        if (row.range < keeper.range)
            shorter.push_back(row.id);
    const auto range = COLUMN(CfgMonsters, range);
    if (shorter.size() == 1) {
        const CfgMonsters& row = CfgMonsters::byId(shorter.front());
        report.fault(range.placeIn(row), fmt::format("{} is shorter than the {} of id {}, at which the crowd is kept "
                                                     "off the hero, so it never reaches him",
                                                     row.range, keeper.range, kCrowdKeeper));
    } else if (!shorter.empty()) {
        report.fault(range.placeIn(keeper), fmt::format("{} keeps the crowd off the hero beyond the reach of ids {}, "
                                                        "so they never reach him",
                                                        keeper.range, fmt::join(shorter, ", ")));
    }
}

void checkArchers(FaultReport& report) {
    for (const CfgMonsters& row : CfgMonsters::rows())
        if (row.id == kArcher || row.model == kArcherModel)
            report.require(row.model == kArcherModel && row.range == CfgMonsters::byId(kArcher).range, placeOf(row),
                           "row 5 is the archer, and all archers share its range");
}

}  // namespace

void checkMonsterRules(FaultReport& report) {
    report.judge(placeOf<CfgMonsters>(), checkMonsters);
    report.judge(placeOf<CfgMonsters>(), checkReach);
}

void checkMonsterDesign(FaultReport& report) {
    report.judge(placeOf<CfgMonsters>(), checkArchers);
}
