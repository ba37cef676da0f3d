#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "engine/time/WallClock.h"

struct CfgEquipments;

/// The fight's HUD: its counters, the labels that fly across, the pause button, and the home of the stick, the
/// ultimate's button and the HP bars. When it is created it hands the stick, that button and the dark cover to
/// `UILevelMgr`.
class FightPanel_UICtrl : public UIBaseCtrl {
public:
    static inline engine::Ref<FightPanel_UICtrl> instance;

    int moneycount = 0;                     ///< The coins shown.
    bool begintime = false;                 ///< The combo's clock runs; a pause stops it.
    engine::Ref<engine::Node> hpParentTsf;  ///< Covers the screen, beneath the rest of the HUD.

    // Counters

    /// Shows no coins, and the combo as it stands.
    void InitInfo();
    void SetMoneyText(int val);
    /// Adds coins; a negative count is ignored.
    void UpDataMoney(int count);
    void SetEnemynumText(int val);
    void SetCheckPointText(int curLevel);
    void SetCurMaxLevel(int level) { curMaxLevel = level; }
    /// One more pip for an element, a `SkillIcons` value.
    void ShowSkillIcon(int type);
    void SetTestBtnVis(bool flag);

    /// Counts a kill into the combo.
    void UpdateDoublehit();
    /// A pause that began at `startstop` (local time) is over; it does not count against the combo.
    void AgainGame(engine::DateTime startstop);

    // Labels. Each calls back when it has flown; one that is cut short by the next never does.

    void FlyLevelLabel(int level, engine::Callback callback);
    void FlyBossComeLabel(engine::Callback callback);
    /// These two also sound and report the won level.
    void FlyClearLabel(engine::Callback callback);
    void FlyVictoryLabel(engine::Callback callback);

    /// Slides in the tip for a piece that the hero has picked up.
    void FlyGainItemTip(const CfgEquipments& cfg);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void clearOfCutOut();
    void handOverControls();
    void setText(std::string_view path, std::string text);
    void showCombo();
    void FlyItemDeal(std::string_view labelName, engine::Callback callback);
    void flyWonLabel(std::string_view labelName, engine::Callback callback);

    int curMaxLevel = 1;  ///< Levels in the chapter.
    int doublehitnum = 0;
    engine::DateTime firstdoublehit;    ///< The latest kill.
    int stoptime = 0;                   ///< Seconds of pause that the combo is spared.
    int curFlyIdx = 0;                  ///< The row of the next tip.
    engine::Ref<engine::Node> flyItem;  ///< The latest label.
    engine::Tween flyItemSeq;
};
