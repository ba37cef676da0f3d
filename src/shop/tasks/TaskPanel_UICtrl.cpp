/*
 * Runs the task window with its two tabs, daily quests and achievements, and the row of activity
 * chests. UpdatePanelData redraws everything. After that, claims made in the cells, at the chests
 * or with the claim-all button are followed through events, and each handler redraws just what its
 * kind of claim can change. The chosen tab is kept in `selected`, which also decides what the
 * claim-all button looks at and claims.
 */
#include "shop/tasks/TaskPanel_UICtrl.h"

#include "config/Saturated.h"
#include "core/ResManager.h"
#include "core/events/EventMgr.h"
#include "engine/scene/Scene.h"
#include "profile/ObjectExtension.h"
#include "profile/Shorthands.h"
#include "shop/tasks/TaskCell.h"
#include "shop/tasks/TaskProgreesItem.h"
#include "shop/tasks/TaskRewards.h"

using namespace engine;

namespace {

// The part of the bar that is filled when the points reach the last chest; the rest is for points
// beyond it.
constexpr float kLastChestFill = 6.f / 7;
constexpr Vec2 kListTop{0, 1};

/// Shows the rows in the list's cells, which are made the first time and only refilled later.
template <class Row>
void fillCells(Node& list, const std::vector<const Row*>& rows, void (TaskCell::*show)(const Row&)) {
    for (int index = 0; const Row* row : rows) {
        // Rows are taken in step with the cells, so a missing cell is always the next one. Making
        // it under the list puts it at `index`, where the line below fetches it.
        if (index == list.childCount())
            instantiate(*ResManager::LoadUIPrefab("TaskCell"), &list);
        (list.child(index++).require<TaskCell>().*show)(*row);
    }
}

}  // namespace

void TaskPanel_UICtrl::describe(Fields& fields) {
    fields("taskBtn", taskBtn)("taskSelectedBtn", taskSelectedBtn)("taskRedpoint", taskRedpoint);
    fields("achieveBtn", achieveBtn)("achieveSelectedBtn", achieveSelectedBtn)("achieveRedpoint", achieveRedpoint);
    fields("progress_bg", progress_bg)("progressBar", progressBar)("valuePoint", valuePoint);
    fields("task", task)("taskCells", taskCells)("achievs", achievs)("achievsCells", achievsCells);
    fields("closeBtn", closeBtn)("getAllBtn", getAllBtn);
}

void TaskPanel_UICtrl::onCreate() {
    const auto cells = progress_bg->getAllBelow<TaskProgreesItem>();
    // at() throws if the bar has fewer cells than there are chests, so a layout that lacks one
    // fails here at creation.
    for (std::size_t i = 0; i < kActivityChests.size(); ++i)
        cells.at(i)->showInfo(kActivityChests[i]);
}

void TaskPanel_UICtrl::onStart() {
    using Self = TaskPanel_UICtrl;
    closeBtn->clicked.connect(this, &Self::CloseMyself);
    taskBtn->clicked.connect(this, &Self::onClickTaskBtn);
    achieveBtn->clicked.connect(this, &Self::onClickAchieveBtn);
    getAllBtn->clicked.connect(this, &Self::onClickGetAllBtn);

    EventMgr::AddListener(EventTypes::ReceiveTaskRewardSuccess, this, &Self::onReceiveTaskRewardSuccess);
    EventMgr::AddListener(EventTypes::ReceiveAchieveRewardSuccess, this, &Self::onReceiveAchieveRewardSuccess);
    // Opening a chest changes neither the rows nor the points, so only the red dots are refreshed.
    EventMgr::AddListener(EventTypes::ReceiveTaskDegreeRewardSuccess, this, &Self::showRedPoint);
    EventMgr::AddListener(EventTypes::CheckIsOverDay, this, &Self::onCheckIsOverDay);
}

void TaskPanel_UICtrl::UpdatePanelData() {
    setProgressBarValue();
    select(selected);
    initShowTaskCell();
    initShowAchieveCell();
    showRedPoint();
    // Only this full redraw scrolls the lists to the top. The handlers for claims leave the
    // position alone, so the player keeps their place while claiming.
    task->setNormalizedPosition(kListTop);
    achievs->setNormalizedPosition(kListTop);
}

void TaskPanel_UICtrl::select(Tab tab) {
    ObjectExtension::playButtonAudio();
    selected = tab;
    const bool daily = tab == Tab::Daily;
    // Each tab shows its own list and selected mark along with the button that leads to the other
    // tab. The activity bar belongs to the daily tab.
    for (Node* part : {&task->node(), progress_bg.get(), taskSelectedBtn.get(), &achieveBtn->node()})
        part->setActive(daily);
    for (Node* part : {&achievs->node(), achieveSelectedBtn.get(), &taskBtn->node()})
        part->setActive(!daily);
    SetGetAllBtnStatus();
    if (daily)
        showChests();  // hiding them has stopped their shaking
}

void TaskPanel_UICtrl::initShowTaskCell() {
    fillCells(*taskCells, goods().getAllTaskByStatus(), &TaskCell::showTaskCellInfo);
}

void TaskPanel_UICtrl::initShowAchieveCell() {
    fillCells(*achievsCells, goods().getAllAchieveByStatus(), &TaskCell::showAchiveCellInfo);
}

// The bar has two straight stretches that meet at the last chest. If that chest stood at 100
// points and all quests gave 150, then 50 points would fill 3/7, 100 would fill 6/7, 125 would
// fill 13/14 and 150 the whole bar. The second stretch divides by the points beyond the last
// chest, which is above zero as long as `points` does not exceed `allPoints`.
float TaskPanel_UICtrl::activityFill(int points, int allPoints) {
    constexpr int lastChest = kActivityChests.back().points;
    if (points <= lastChest)
        return kLastChestFill * float(points) / lastChest;
    return kLastChestFill + (1 - kLastChestFill) * float(points - lastChest) / float(allPoints - lastChest);
}

void TaskPanel_UICtrl::setProgressBarValue() {
    int allPoints = 0;
    // The full bar stands for every quest in the table, whether done or not.
    for (const CfgQuest& quest : CfgQuest::rows())
        allPoints = Saturated::sum(allPoints, quest.activereward);
    const int points = goods().taskData.totleActivity;
    valuePoint->setText(fmt::format("活跃度：<color=#5eb01b>{}</color>", points));
    progressBar->setFillAmount(activityFill(points, allPoints));
    // The chests depend on the points too, so they are checked again whenever the bar changes.
    showChests();
}

void TaskPanel_UICtrl::showChests() {
    for (TaskProgreesItem* chest : progress_bg->getAllBelow<TaskProgreesItem>())
        chest->checkRewardCanReceive();
}

void TaskPanel_UICtrl::showRedPoint() {
    taskRedpoint->setActive(goods().checkCanReceiveTaskReward());
    achieveRedpoint->setActive(goods().checkCanReceiveAchieveReward());
}

void TaskPanel_UICtrl::SetGetAllBtnStatus() {
    // On the daily tab the button asks about quests alone, because claimAllQuests is what it runs.
    // The tab's red dot uses a check of its own, so the two can differ.
    const bool anyWaits = selected == Tab::Daily ? goods().hasClaimableQuest() : goods().checkCanReceiveAchieveReward();
    ObjectExtension::setDisable(*getAllBtn, !anyWaits);
}

void TaskPanel_UICtrl::onClickGetAllBtn() {
    ObjectExtension::playButtonAudio();
    // The claiming function itself is handed to savedOnce, not its result. Nothing is redrawn
    // here; that is left to the handlers of the reward events.
    goods().savedOnce(selected == Tab::Daily ? TaskRewards::claimAllQuests : TaskRewards::claimAllAchievements);
}

void TaskPanel_UICtrl::onReceiveTaskRewardSuccess() {
    // The rows are fetched again and not just repainted, because the list is built by status and a
    // claim changes one.
    initShowTaskCell();
    // A claimed quest adds activity, so the bar and chests move as well. The achievement handler
    // has no such step.
    setProgressBarValue();
    SetGetAllBtnStatus();
    showRedPoint();
}

void TaskPanel_UICtrl::onReceiveAchieveRewardSuccess() {
    initShowAchieveCell();
    SetGetAllBtnStatus();
    showRedPoint();
}
