#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "engine/time/WallClock.h"

/// Offers the fallen hero one revival a run, for a video and against a countdown; anything else ends in a defeat. It
/// withdraws by itself, and ends the pause, if the run is won meanwhile (`Fight::isGoSettle`).
class ResurPanel_UICtrl : public UIBaseCtrl {
public:
    static inline engine::Ref<ResurPanel_UICtrl> Instance;

    int levelnum = 0;  ///< Levels left after this one; set it right after showing the panel.

    void UpdatePanelData() override;

private:
    void onCreate() override { Instance = this; }
    void onStart() override;
    void onFrame() override;

    void tick();
    void Onfreeresur();
    void revive();
    void GoFinishDeal();
    void close();

    engine::DateTime firsttime;  ///< The last tick.
    int countdownnum = 0;        ///< Seconds left; 0 while no offer stands.
    bool isfirstdie = true;
    bool isshowvideo = false;  ///< The countdown waits for a video's result.
};
