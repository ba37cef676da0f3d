/*
 * Closes a panel by hiding the node of its name, and moves a tutorial on if its stage waits for
 * that.
 */
#include "core/ui/UIBaseCtrl.h"

#include "core/GameSwitches.h"
#include "core/Tutorial.h"
#include "core/audio/SoundManage.h"
#include "core/ui/UIManager.h"

namespace {

constexpr int kStageThatWaitsForClosing = 10;

}  // namespace

void UIBaseCtrl::CloseMyself() {
    SoundManage::PlayButtonSound();
    Tutorial* tutorial = Tutorial::current();
    if (tutorial && GameSwitches::get().guidecode == kStageThatWaitsForClosing) {
        tutorial->GuideCodeAdd();
        // Read again, so that this gets the stage as GuideCodeAdd left it.
        tutorial->AddAnalysis(GameSwitches::get().guidecode);
        tutorial->OnBtnEvent();
    }
    CloseWidthNotPlayAudio();
}

void UIBaseCtrl::CloseWidthNotPlayAudio() {
    UIManager::HideUI(node().name);
}
