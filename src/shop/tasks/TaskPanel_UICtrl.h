#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

/// The popup with two tabs: today's quests below the activity bar and its chests, and the achievements.
class TaskPanel_UICtrl : public UIBaseCtrl {
public:
    void describe(engine::Fields& fields) override;
    void UpdatePanelData() override;

    /// How full the bar is, for today's points and those of all the quests together. The last chest stands at six
    /// sevenths; the rest of the points share the last seventh.
    static float activityFill(int points, int allPoints);

private:
    enum class Tab { Daily, Achievements };

    void onCreate() override;
    void onStart() override;

    void onClickTaskBtn() { select(Tab::Daily); }
    void onClickAchieveBtn() { select(Tab::Achievements); }
    void select(Tab tab);

    void initShowTaskCell();
    void initShowAchieveCell();
    void setProgressBarValue();
    void showChests();
    void showRedPoint();
    void SetGetAllBtnStatus();

    void onClickGetAllBtn();
    void onReceiveTaskRewardSuccess();
    void onReceiveAchieveRewardSuccess();
    void onCheckIsOverDay() { UpdatePanelData(); }

    engine::Ref<engine::Button> taskBtn, achieveBtn;                ///< The tabs while they are not selected,
    engine::Ref<engine::Node> taskSelectedBtn, achieveSelectedBtn;  ///< and while they are.
    engine::Ref<engine::Node> taskRedpoint, achieveRedpoint;
    engine::Ref<engine::Button> closeBtn, getAllBtn;

    engine::Ref<engine::Node> progress_bg;  ///< Holds the activity bar and, in order, its chests.
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Text> valuePoint;

    engine::Ref<engine::ScrollView> task, achievs;
    engine::Ref<engine::Node> taskCells, achievsCells;

    Tab selected = Tab::Daily;
};
