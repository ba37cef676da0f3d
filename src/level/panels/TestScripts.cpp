/*
 * Looks up the listed ids and shows the rows found in the skill overview; the return button quits
 * at once, without the confirmation.
 */
#include "level/panels/TestScripts.h"

#include "engine/ui/Button.h"
#include "level/panels/SkillOverview.h"
#include "level/panels/Stop_2Panel_UICtrl.h"

using namespace engine;

void TestScripts::onStart() {
    OwnedSkills owned;
    for (const int id : abilityIds)
        if (const CfgAbility* ability = CfgAbility::find(id))
            owned.push_back(ability);
    node().at<SkillOverview>("Frame").show(std::move(owned));
    node().at<Button>("Frame/ReturnBtn").clicked.connect(*this, Stop_2Panel_UICtrl::quit);
}
