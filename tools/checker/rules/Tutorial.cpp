// Every stage of the tutorial has its step, and every step that points at a control finds one.

#include "checker/Specimen.h"
#include "checker/Topics.h"
#include "config/tables/GeneralTables.h"
#include "guide/GuideStage.h"

using namespace engine;

namespace checker {
namespace {

/// The screens show these two stages' steps before they advance to them, so each has to be chained to the one before.
bool isShownEarly(int stage) {
    return stage == GuideStage::StartSecondRun || stage == GuideStage::HomeFromTalents;
}

void checkStep(Report& report, const CfgZGuideMask& step) {
    const int chained = isShownEarly(step.id + 1) ? step.id + 1 : 0;
    report.require(step.nextid == chained, placeOf(step), "nextid must be {}", chained);
    report.require(step.islight == 0 || step.islight == 1, placeOf(step), "islight must be 0 or 1");
}

/// Those of the steps' targets that this panel holds.
std::set<std::string> targetsIn(const Specimen& panel) {
    std::set<std::string> found;
    const std::string panelName = panel.path().substr(panel.path().rfind('/') + 1);
    panel.root().visit([&](Node& node) {
        const std::string prefix = (&node == &panel.root() ? panelName : node.name) + "/";
        for (const CfgZGuideMask& step : CfgZGuideMask::rows()) {
            const Node* target = step.name.starts_with(prefix) ? node.find(step.name.substr(prefix.size())) : nullptr;
            if (node.name == step.name || (target && target->hasRect()))
                found.insert(step.name);
        }
    });
    return found;
}

}  // namespace

void checkTutorial(Report& report) {
    requireIdsInOrder<CfgZGuideMask>(report);
    report.require(CfgZGuideMask::find(GuideStage::RetryFirstChapter), placeOf<CfgZGuideMask>(), "a stage has no row");

    std::set<std::string> targets;
    // A panel that cannot be built is told, and may be the one that holds a target: only when all were built is a
    // target that none holds the step's own fault.
    const bool allBuilt =
        inspectAll(report, "Prefabs/UIPrefabs", [&](const Specimen& panel) { targets.merge(targetsIn(panel)); });
    for (const CfgZGuideMask& step : CfgZGuideMask::rows()) {
        checkStep(report, step);
        report.require(step.islight == 0 || !allBuilt || targets.contains(step.name), placeOf(step),
                       "no panel has \"{}\"", step.name);
    }
}

}  // namespace checker
