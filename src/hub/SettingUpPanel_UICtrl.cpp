/*
 * Shows the shared game settings and turns taps into changes of them. Init looks up the two switch
 * nodes and draws their state, and InitEvent then connects the handlers, which redraw through
 * those same nodes. Each switch handler flips the flag, updates the button and saves the value at
 * once, so closing the panel has nothing left to store.
 */
#include "hub/SettingUpPanel_UICtrl.h"

#include "core/ResManager.h"
#include "core/audio/AudioManager.h"
#include "core/log/DebugLogSwitch.h"
#include "core/log/Debugger.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/UnityCallJavaMgr.h"
#include "profile/ObjectExtension.h"
#include "profile/Shorthands.h"

using namespace engine;

void SettingUpPanel_UICtrl::onEnable() {
    // Taps on the id row count toward the hidden switch only within one showing of the panel.
    node().at<DebugLogSwitch>("SetBg/PlayID").reset();
}

void SettingUpPanel_UICtrl::onStart() {
    Init();
    InitEvent();
}

void SettingUpPanel_UICtrl::Init() {
    musicbtn = node().at("SetBg/MusicIcon/SetBtn");
    shakebtn = node().at("SetBg/ShakeIcon/SetBtn");
    // The user is set by a successful login. Without one, as in developer mode, the row keeps the
    // template's text.
    if (game().userInfo)
        node().at<Text>("SetBg/PlayID/ID").setText(game().userInfo->id);
    Debugger::Log("musicswitch： {}", game().MusicSwitch);
    Debugger::Log("shakeswitch： {}", game().ShakeSwitch);
    UpMusic_Shake(*musicbtn, game().MusicSwitch);
    UpMusic_Shake(*shakebtn, game().ShakeSwitch);
    for (const char* hostPage : {"UserAMBtn", "PrivacyAMBtn", "AgeHint"})  // developer mode has no host to show them
        ObjectExtension::setDisable(node().at("SetBg").at<Button>(hostPage), game().unityMode);
}

void SettingUpPanel_UICtrl::InitEvent() {
    // Names are paths below SetBg, so "MusicIcon/SetBtn" is the node that Init stored as musicbtn.
    const auto onClick = [this](const char* button, Callback handler) {
        node().at("SetBg").at<Button>(button).clicked.connect(*this, std::move(handler));
    };
    onClick("CloseBtn", [this] { CloseWidthNotPlayAudio(); });
    onClick("MusicIcon/SetBtn", [this] { OnMusic(); });
    onClick("ShakeIcon/SetBtn", [this] { OnShake(); });
    onClick("UserAMBtn", [] { UnityCallJavaMgr::Instance().ShowUserAgrement(); });
    onClick("PrivacyAMBtn", [] { UnityCallJavaMgr::Instance().ShowPrivacyPolicy(); });
    onClick("AgeHint", [] { UnityCallJavaMgr::Instance().ShowAgeTip(); });
}

void SettingUpPanel_UICtrl::OnMusic() {
    // The flag is flipped in place and its new value kept, so the music, the picture and the save
    // agree. From true, on becomes false, and the button gets the close sprite.
    const bool on = game().MusicSwitch = !game().MusicSwitch;
    AudioManager::Instance().PauseOrUnpauseMusic(on);
    UpMusic_Shake(*musicbtn, on);
    SaveStore::get().save(KeyType::MusicSwitch, on);
}

void SettingUpPanel_UICtrl::OnShake() {
    const bool on = game().ShakeSwitch = !game().ShakeSwitch;
    UpMusic_Shake(*shakebtn, on);
    SaveStore::get().save(KeyType::ShakeSwitch, on);
}

// Draws only what it is told and reads no setting, so callers pass the value after the flip.
void SettingUpPanel_UICtrl::UpMusic_Shake(Node& btn, bool isSwitch) {
    btn.require<Image>().sprite = ResManager::LoadUISprite(isSwitch ? "UISettingUp/open" : "UISettingUp/close");
    btn.at<Text>("Text").setText(isSwitch ? "开" : "关");
}
