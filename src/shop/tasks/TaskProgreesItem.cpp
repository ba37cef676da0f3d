/*
 * Turns the state of one activity chest into what the player sees and handles the tap that claims
 * it. showInfo sets the chest and its item, and checkRewardCanReceive then chooses between mark,
 * sparkle and shake. The status is not stored here but asked of the shared task data at each use,
 * so the look has to be refreshed after a change there. A claim runs in a fixed order: record,
 * redraw, pay.
 */
#include "shop/tasks/TaskProgreesItem.h"

#include "config/tables/GeneralTables.h"
#include "core/ClintStatus.h"
#include "core/audio/SoundManage.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"
#include "shop/tasks/TaskRewards.h"

using namespace engine;

namespace {

constexpr Vec3 kShakeOffset{3, 0, 0};
constexpr int kShakeSwings = 6;
constexpr float kShakeSeconds = 0.5f, kShakeRestSeconds = 1;

}  // namespace

void TaskProgreesItem::describe(Fields& fields) {
    fields("icon", icon)("isGet", isGet)("num", num)("itemButton", itemButton)("PaSys", PaSys);
}

void TaskProgreesItem::showInfo(const ActivityChest& shown) {
    chest = shown;
    itemData = ItemData(CfgCommon::whole(chest.id));
    ObjectExtension::loadIcon(*icon, itemData);
    num->setText(std::to_string(chest.points));
    checkRewardCanReceive();
}

TaskStatus TaskProgreesItem::status() const {
    return GoodsCenterManager::Instance().taskData.statusOf(chest);
}

void TaskProgreesItem::checkRewardCanReceive() {
    isGet->setActive(status() == TaskStatus::Claimed);
    PaSys->setActive(status() == TaskStatus::Claimable);
    // Stopping first means that a repeated call leaves one shake running, not two on the same
    // icon.
    stopTweener();
    if (status() == TaskStatus::Claimable)
        showRewardCanReceive();
}

void TaskProgreesItem::showRewardCanReceive() {
    shake = sequence()
                .then(icon->node().punch(kShakeOffset, kShakeSeconds, kShakeSwings))
                .wait(kShakeRestSeconds)
                .loops(kEndless, Loop::Yoyo);
}

void TaskProgreesItem::stopTweener() {
    shake.kill();
    // A shake may be stopped in mid-swing, so the icon goes back to the place noted in onCreate.
    icon->node().setLocalPosition(iconPosion);
}

void TaskProgreesItem::onItemButton() {
    ObjectExtension::playButtonAudio();
    if (status() == TaskStatus::Claimable)
        receiveCommoActivities();
}

void TaskProgreesItem::receiveCommoActivities() {
    // Setting the clock back starts the day afresh, which must not fill the chests again.
    if (ClintStatus::Instance().isAdjustBackTime)
        return ObjectExtension::noticeClientBackTime();

    ObjectExtension::requireRows({itemData});
    SoundManage::PlayCoinOpenSound();
    GoodsCenterManager::Instance().receiveCommoActivities(chest.id);
    // Comes after the claim is recorded, because the status is read from the task data again.
    checkRewardCanReceive();
    TaskRewards::pay({itemData}, EventTypes::ReceiveTaskDegreeRewardSuccess, /*iscoinsound=*/false);
}
