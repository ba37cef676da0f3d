/*
 * Leaves for the hub on confirmation; cancelling merely closes this panel and does not touch the
 * fight's pause.
 */
#include "level/panels/Stop_2Panel_UICtrl.h"

#include "combat/Fight.h"
#include "core/audio/SoundManage.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/ui/Button.h"

using namespace engine;

void Stop_2Panel_UICtrl::onStart() {
    node().at<Button>("Bg/QuitBtn").clicked.connect(*this, quit);
    node().at<Button>("Bg/CancelBtn").clicked.connect(*this, [this] {
        SoundManage::PlayButtonSound();
        CloseWidthNotPlayAudio();
    });
}

void Stop_2Panel_UICtrl::quit() {
    SoundManage::PlayButtonSound();
    // There may be no fight, as when TestScripts uses this handler; if there is one, its pause
    // must not outlast it.
    if (Fight* fight = Fight::find())
        fight->SetGamePauseState(false);
    SceneLoadManager::LoadNextScene("Main", SoundManage::PlayMainMusic);
}
