#pragma once

#include "core/ui/UIBaseCtrl.h"

/// The settings: the player's id, the switches for music and vibration, and the way to the host's legal pages.
/// Five quick taps on the id toggle the developers' log window.
class SettingUpPanel_UICtrl : public UIBaseCtrl {
private:
    void onEnable() override { forgetTaps(); }
    void onStart() override;

    void Init();
    void InitEvent();
    void OnMusic();
    void OnShake();
    static void UpMusic_Shake(engine::Node& btn, bool isSwitch);
    void OnDebugLogSwitch();
    void forgetTaps();

    engine::Ref<engine::Node> musicbtn, shakebtn;
    int logSwitchClickCount = 0;
    engine::Timer logSwitchCountdown;
};
