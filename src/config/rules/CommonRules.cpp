// The general settings are as the code takes them to be.

#include <cmath>

#include "config/AbilityLayout.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/GeneralTables.h"

namespace {

constexpr float kUltimateCost = 100;
constexpr float kSteepestStrengthening = 1.2f;
constexpr float kIdleSeconds = 12 * 60 * 60;
/// The settlement finds the price of a run by this text.
constexpr const char* kEnergyRowText = "闯关扣除体力";

void checkSettings(FaultReport& report) {
    using enum CommonId;
    const auto value = [](CommonId id) { return CfgCommon::number(id); };
    const auto require = [&](CommonId id, bool holds, std::string_view what) {
        report.require(holds, placeOf(CfgCommon::byId(int(id))), "{}", what);
    };
    require(UltimateFullCharge, value(UltimateFullCharge) <= kUltimateCost, "the ultimate would not empty its meter");
    require(ConsumePower, value(ConsumePower) == std::trunc(value(ConsumePower)), "energy comes in whole points");
    for (const CfgCommon& row : CfgCommon::rows())
        report.require((row.content == kEnergyRowText) == (CommonId(row.id) == ConsumePower), placeOf(row),
                       "row 7, and no other, has the content {}", kEnergyRowText);
    require(StrengthenAdd, value(StrengthenAdd) > 1 && value(StrengthenAdd) < kSteepestStrengthening,
            "must be a factor a little above 1");
    require(IdleRewardCapSeconds, value(IdleRewardCapSeconds) == kIdleSeconds, "must be 12 hours, in seconds");
    require(AdTimeUp, value(AdTimeUp) >= value(Look_AD_CD_ID), "the longest wait is below the first");
    require(ConsumePower, value(ConsumePower) <= value(PowerLimit), "a run would cost more energy than the cap");
    require(SkillBaseWeight, value(SkillBaseWeight) > (Ability::kTopLevel - 2) * value(SkillWeightPerLevel),
            "a skill would lose all its weight before its top level");
}

}  // namespace

void checkCommonRules(FaultReport& report) {
    report.judge(placeOf<CfgCommon>(), checkSettings);
}
