#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "engine/time/WallClock.h"

class ChapterStrip;

/// The home page: choose a chapter and start a run. Around that stand the chapter awards and the ways to the daily
/// rewards and the settings.
class MainPanel_UICtrl : public UIBaseCtrl {
public:
    static inline engine::Ref<MainPanel_UICtrl> instance;
    /// The save key of `beginTime`.
    static constexpr const char* beginTimestr = "beginkey";
    /// Idle rewards pile up in units of this length.
    static constexpr int kIdleUnitSeconds = 10 * 60;

    void UpdatePanelData() override;
    /// Shows the idle rewards' red point once they have piled up for ten minutes.
    void onRefreshOnHookNotice();
    /// Begins a new idle period now, and saves it.
    void restartIdleClock();

    /// The last start failed for want of energy.
    bool ispowerdefi = false;
    /// Since when idle rewards have piled up, on the device's clock.
    engine::DateTime beginTime;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onLateFrame() override;

    void Init();
    void InitEvents();
    static int GetMaxChapter();
    void UpdatechapInfo();
    std::string progressOf(int chapter) const;
    bool isUnlocked(int chapter) const;
    void OnStartGame();
    void promptForStart();
    static void passTutorialStart();

    // MainPanel_UICtrlEntries.cpp
    void wireEntries();
    void InitOnHookTime();
    bool UpOnHookRedpoint() const;
    void onRefreshTaskNotice();
    void onRefreshSignNotice();
    void onOverDay();

    engine::Ref<ChapterStrip> mainbg;
    engine::Ref<engine::Node> GuideMask;  ///< Keeps touches off while a step of the tutorial is about to appear.
    int thischapter = 0;                  ///< Chapters that count as finished; the next one can be played.
};
