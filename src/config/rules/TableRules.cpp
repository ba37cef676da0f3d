#include "config/rules/TableRules.h"

#include "config/AllTables.h"
#include "config/ConfigError.h"
#include "config/GameCfgDataBase.h"
#include "config/rules/References.h"
#include "config/rules/RuleTopics.h"

namespace {

void checkLoads(FaultReport& report) {
    for (const TableInfo& table : allTables())
        report.attempt(GameCfgDataBase::fileOf(table.name), [&] { table.load(); });
}

/// What the other rules take for granted, in the order in which each takes the ones before it for granted: that a
/// table can be read, that the rows which the code names are there, that ids run without a gap, and that each cell
/// which names a row of a table names one that it has, and that every value lies within its range.
constexpr void (*kPremises[])(FaultReport&) = {checkLoads, checkNamedRows, checkIdsInOrder, checkReferences,
                                               checkValueRanges};

void noDesign(FaultReport&) {}

constexpr RuleTopic kTopics[] = {
    {"settings", checkCommonRules, noDesign},
    {"equipment", checkEquipmentRules, checkEquipmentDesign},
    {"growth", checkGrowthRules, checkGrowthDesign},
    {"rewards", checkRewardRules, checkRewardDesign},
    {"monsters",
     [](FaultReport& report) {
         checkMonsterRules(report);
         checkSweepWarnings(report);
     },
     [](FaultReport& report) {
         checkMonsterDesign(report);
         checkSkillDesign(report);
     }},
    {"levels",
     [](FaultReport& report) {
         checkLevelRules(report);
         checkMapPlaces(report);
     },
     [](FaultReport& report) {
         checkLevelDesign(report);
         checkCampaignReferences(report);
     }},
    {"abilities", checkAbilityRules, checkAbilityDesign},
    {"buffs", checkBuffRules, checkBuffDesign},
    {"tutorial", checkTutorialRules, noDesign},
    {"files", checkNamedFiles, noDesign},
};

/// A fault line is its table's file, then what is wrong there.
BrokenTable brokenTable(const std::string& line) {
    const std::size_t split = line.find(": ");
    return split == std::string::npos ? BrokenTable(line) : BrokenTable(line.substr(0, split), line.substr(split + 2));
}

}  // namespace

std::span<const RuleTopic> tableRuleTopics() {
    return kTopics;
}

void checkTableRules(FaultReport& report, const std::function<bool(std::string_view topic)>& chosen) {
    for (const auto premise : kPremises) {
        premise(report);
        report.endStage();
    }
    for (const RuleTopic& topic : kTopics)
        if (!chosen || chosen(topic.name)) {
            topic.check(report);
            topic.design(report);
        }
}

void requireTablesHoldTogether() {
    FaultReport report;
    const auto requireNoFault = [&] {
        if (!report.faults().empty())
            throw brokenTable(report.firstFault());
    };
    for (const auto premise : kPremises) {
        premise(report);
        requireNoFault();
    }
    for (const RuleTopic& topic : kTopics)
        topic.check(report);
    requireNoFault();
}
