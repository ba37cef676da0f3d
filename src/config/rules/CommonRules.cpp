// The general settings are as the code takes them to be.

#include <cstdint>

#include "config/AbilityLayout.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/GeneralTables.h"

namespace {

/// The settlement finds the price of a run by this text.
constexpr const char* kEnergyRowText = "闯关扣除体力";

void checkSettings(FaultReport& report) {
    using enum CommonId;
    // What the game reads as a whole number is compared as the number that it reads.
    const auto whole = [](CommonId id) { return std::int64_t(CfgCommon::whole(id)); };
    const auto require = [&](CommonId id, bool holds, std::string_view what) {
        report.require(holds, placeOf(CfgCommon::byId(int(id))), "{}", what);
    };
    for (const CfgCommon& row : CfgCommon::rows())
        report.require((row.content == kEnergyRowText) == (CommonId(row.id) == ConsumePower), placeOf(row),
                       "row 7, and no other, has the content {}", kEnergyRowText);
    require(AdTimeUp, whole(AdTimeUp) >= whole(Look_AD_CD_ID), "the longest wait is below the first");
    require(ConsumePower, whole(ConsumePower) <= whole(PowerLimit), "a run would cost more energy than the cap");
    // The weight too: row 32 at 0.5 is 0, and with row 33 at 0 no skill is ever drawn.
    require(SkillBaseWeight, whole(SkillBaseWeight) > (Ability::kTopLevel - 2) * whole(SkillWeightPerLevel),
            "a skill would lose all its weight before its top level, and the pick of a run could offer none");
}

}  // namespace

void checkCommonRules(FaultReport& report) {
    report.judge(placeOf<CfgCommon>(), checkSettings);
}
