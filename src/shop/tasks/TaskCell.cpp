/*
 * Draws a quest or an achievement as a row and claims its reward. The two show methods set one of
 * the row pointers and clear the other, and the button's handler uses them to tell which kind to
 * claim. Both kinds share showProgress and showStatus. A claim hands its reward to
 * TaskRewards::pay together with the event that makes the panel redraw its rows.
 */
#include "shop/tasks/TaskCell.h"

#include "core/log/Debugger.h"
#include "profile/ObjectExtension.h"
#include "profile/Shorthands.h"
#include "shop/tasks/TaskRewards.h"

using namespace engine;

void TaskCell::describe(Fields& fields) {
    fields("active", active)("usual", usual)("icon", icon)("count", count)("desc", desc)("times", times);
    fields("getBtn", getBtn)("getImg", getImg)("gettedImg", gettedImg)("notActive", notActive)("slider", slider);
}

void TaskCell::showTaskCellInfo(const CfgQuest& quest) {
    cfgQuest = &quest;
    cfgAchieve = nullptr;
    // A quest pays gold only, as onGetTaskReward shows, so no icon is loaded here, unlike for
    // achievements.
    count->setText(GoodsCenterManager::ItemConvert(quest.coinreward));
    desc->setText(fmt::format("{}　<color=#ff8d06>活跃度+{}</color>", quest.text, quest.activereward));

    const Activity* record = goods().taskData.find(quest.id);
    if (record)
        Debugger::Log("taskActivity.times{}: {}   _cfgQuest.times{}",
                      record->type == TaskType::ConsumePower ? "* _value" : "", record->progress(), quest.times);
    showProgress(record, quest.times);
    showStatus(goods().taskData.statusOf(quest.id));
}

void TaskCell::showAchiveCellInfo(const CfgAchieve& achievement) {
    cfgQuest = nullptr;
    cfgAchieve = &achievement;
    const ItemData reward = TaskRewards::of(achievement);
    count->setText(GoodsCenterManager::ItemConvert(reward.itemCount));
    ObjectExtension::loadIcon(*icon, reward);
    desc->setText(achievement.text);
    showProgress(goods().achieveData.find(achievement.id), achievement.times);
    showStatus(goods().achieveData.statusOf(achievement.id));
}

void TaskCell::showProgress(const Activity* record, int goal) {
    const int done = record ? record->progress() : 0;
    times->setText(fmt::format("{}/{}", done, goal));
    // The lower bound of 1 keeps a goal of 0 from dividing by zero. A record at 3 of 5 fills 0.6
    // of the bar.
    slider->setFillAmount(float(done) / float(std::max(goal, 1)));
}

void TaskCell::showStatus(TaskStatus status) {
    const bool claimable = status == TaskStatus::Claimable;
    active->setActive(claimable);
    usual->setActive(!claimable);
    notActive->setActive(status == TaskStatus::InProgress);
    // The button stays visible after the claim, greyed and with its other face; it is hidden only
    // while the goal is not reached.
    getBtn->node().setActive(status != TaskStatus::InProgress);
    ObjectExtension::setDisable(*getBtn, !claimable);
    getImg->setActive(claimable);
    gettedImg->setActive(status == TaskStatus::Claimed);
}

void TaskCell::onClickGetBtn() {
    if (cfgQuest)
        onGetTaskReward();
    else if (cfgAchieve)
        onGetAchiveReward();
}

void TaskCell::onGetTaskReward() const {
    // The order matters: the status is checked first, then the reward is marked as received, and
    // only if that succeeds is the gold paid. A second tap on a claimed quest stops at the first
    // check.
    if (goods().taskData.statusOf(cfgQuest->id) == TaskStatus::Claimable && goods().receiveTaskReward(cfgQuest->id))
        TaskRewards::pay({ItemData(ItemId::Gold, cfgQuest->coinreward)}, EventTypes::ReceiveTaskRewardSuccess);
}

void TaskCell::onGetAchiveReward() const {
    const int id = cfgAchieve->id;
    if (goods().achieveData.statusOf(id) != TaskStatus::Claimable || !goods().receiveAchieveReward(id))
        return;
    if (const ItemData reward = TaskRewards::of(*cfgAchieve); reward.itemCount > 0)
        TaskRewards::pay({reward}, EventTypes::ReceiveAchieveRewardSuccess);
}
