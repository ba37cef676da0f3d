#pragma once

#include "config/tables/RewardTables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/records/TaskData.h"

/// One row of the task panel: a daily quest or an achievement, with its progress and its claim button.
class TaskCell : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    void showTaskCellInfo(const CfgQuest& quest);
    void showAchiveCellInfo(const CfgAchieve& achievement);

private:
    void onStart() override { getBtn->clicked.connect(this, &TaskCell::onClickGetBtn); }

    /// `record` is null for a row that has not been started.
    void showProgress(const Activity* record, int goal);
    void showStatus(TaskStatus status);

    void onClickGetBtn();
    void onGetTaskReward() const;
    void onGetAchiveReward() const;

    engine::Ref<engine::Node> active, usual;  ///< The grounds of a row that can be claimed, and of any other.
    engine::Ref<engine::Image> icon, slider;
    engine::Ref<engine::Text> count, desc, times;
    engine::Ref<engine::Button> getBtn;
    engine::Ref<engine::Node> getImg, gettedImg;  ///< The button's faces before and after the claim.
    engine::Ref<engine::Node> notActive;          ///< Stands in for the button until the goal is reached.

    // The row on show: one or the other.
    const CfgQuest* cfgQuest = nullptr;
    const CfgAchieve* cfgAchieve = nullptr;
};
