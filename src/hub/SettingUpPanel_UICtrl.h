#pragma once

#include "core/ui/UIBaseCtrl.h"

/// The settings: the player's id, the switches for music and vibration, and the way to the host's legal pages.
class SettingUpPanel_UICtrl : public UIBaseCtrl {
private:
    void onEnable() override;
    void onStart() override;

    void Init();
    void InitEvent();
    void OnMusic();
    void OnShake();
    static void UpMusic_Shake(engine::Node& btn, bool isSwitch);

    engine::Ref<engine::Node> musicbtn, shakebtn;
};
