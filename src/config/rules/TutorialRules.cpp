// The tutorial's steps are chained as its screens show them.

#include "config/GuideStage.h"
#include "config/Saturated.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/GeneralTables.h"

namespace {

/// The screens show these two stages' steps before they advance to them, so each has to be chained to the one before.
bool isShownEarly(int stage) {
    return stage == GuideStage::StartSecondRun || stage == GuideStage::HomeFromTalents;
}

void checkSteps(FaultReport& report) {
    for (const CfgZGuideMask& step : CfgZGuideMask::rows()) {
        const int chained = step.id < Saturated::kMost && isShownEarly(step.id + 1) ? step.id + 1 : 0;
        report.require(step.nextid == chained, placeOf(step), "nextid must be {}", chained);
    }
}

}  // namespace

void checkTutorialRules(FaultReport& report) {
    report.judge(placeOf<CfgZGuideMask>(), checkSteps);
}
