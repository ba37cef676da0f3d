// Every step of the tutorial that points at a control finds one.

#include "checker/Specimen.h"
#include "checker/Topics.h"
#include "config/tables/GeneralTables.h"

using namespace engine;

namespace checker {
namespace {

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
    std::set<std::string> targets;
    // A panel that cannot be built is told, and may be the one that holds a target: only when all were built is a
    // target that none holds the step's own fault.
    const bool allBuilt =
        inspectAll(report, "Prefabs/UIPrefabs", [&](const Specimen& panel) { targets.merge(targetsIn(panel)); });
    for (const CfgZGuideMask& step : CfgZGuideMask::rows())
        report.require(step.islight == 0 || !allBuilt || targets.contains(step.name), placeOf(step),
                       "no panel has \"{}\"", step.name);
}

}  // namespace checker
