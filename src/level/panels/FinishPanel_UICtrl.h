#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "level/drops/LevelAwardDown.h"

struct ItemData;

/// The settlement: records a won chapter, shows the run's rewards, offers to double them, and grants them once.
class FinishPanel_UICtrl : public UIBaseCtrl {
public:
    /// Empty until the run has been settled, as a win or as a defeat.
    static inline engine::Ref<FinishPanel_UICtrl> instance;

    void describe(engine::Fields& fields) override { fields("istest", istest); }

    bool iswin = true;  ///< Read on its first frame, so the opener may set it after showing the panel.

private:
    static constexpr const char* kViewport = "FinishBg/Scroll View/Viewport";

    struct Tile {
        engine::Ref<engine::Node> node;
        int count;
    };

    void onCreate() override { instance = this; }
    void onStart() override;

    // The rewards
    void gatherRewards();
    void winChapter(int chapter);
    void OnDouble();
    void grantDouble();
    void GetAward(bool isdouble);
    void OnReturnMain();

    // The show
    void DoubleAwardInfo();
    void InstEquipAward();
    void InitResourceAward();
    void fitBoardToTiles();
    void addTile(std::string name, const ItemData& reward);
    void ShowPanel();
    engine::Routine ShowEquip();
    void showPrompt();
    void showDoubled();

    bool istest = false;  ///< For developers: runs without a fight, on made-up equipment.

    std::vector<const CfgEquipments*> equipData;
    ScrollList scrolllist;
    int moneyaward = 0, bookaward = 0;
    std::vector<Tile> tiles;
    int consume = 0;          ///< The energy that a double costs.
    bool isplayover = false;  ///< The player may leave.
    bool granted = false;
    engine::Tween blinking;
};
