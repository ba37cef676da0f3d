/*
 * Feeds the fight's current skills to the overview whenever the panel's data is updated, and wires
 * the ways out. Both resume buttons lead to OnHide, which ends the pause, while the return button
 * only opens the confirmation.
 */
#include "level/panels/StopPanel_UICtrl.h"

#include "combat/Fight.h"
#include "core/audio/SoundManage.h"
#include "core/log/DebugLogSwitch.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "level/hud/FightPanel_UICtrl.h"
#include "level/panels/SkillOverview.h"

using namespace engine;

void StopPanel_UICtrl::onStart() {
    for (const char* resume : {"Frame/CloseBtn", "Frame/ContinueBtn"})
        node().at<Button>(resume).clicked.connect(this, &StopPanel_UICtrl::OnHide);
    node().at<Button>("Frame/ReturnBtn").clicked.connect(*this, ReturnMain);
    node().at<DebugLogSwitch>("Frame/TitleBg").flipped.connect(*this, [](bool on) {
        FightPanel_UICtrl::instance->SetTestBtnVis(on);
    });
}

void StopPanel_UICtrl::UpdatePanelData() {
    node().at<SkillOverview>("Frame").show(Fight::get().mycfgAbilities);
}

void StopPanel_UICtrl::OnHide() {
    SoundManage::PlayButtonSound();
    CloseWidthNotPlayAudio();
    Fight::get().SetGamePauseState(false);
}

void StopPanel_UICtrl::ReturnMain() {
    SoundManage::PlayButtonSound();
    // The pause is left on here; it ends in Stop_2Panel_UICtrl::quit, or in OnHide if the player
    // resumes.
    UIManager::ShowUI(UIPanelNames::Stop_2Panel);
}
