/*
 * Shows a week of sign-in rewards and pays out one claim a day. The record's count of signed days
 * decides everything: which set of rewards applies, which cells are marked and which row is paid.
 * UpdatePanelData has to run before a claim, because it loads the week that getRewardByDay reads.
 * It runs again after each claim and when the day-change event arrives.
 */
#include "shop/signin/SevenDaySignPanel_UICtrl.h"

#include "config/ConfigError.h"
#include "core/events/EventMgr.h"
#include "core/log/Debugger.h"
#include "profile/goods/GoodsCenterManager.h"
#include "shop/signin/CommonSignDayItem.h"

using namespace engine;

namespace {

constexpr int kDaysPerWeek = 7;

const SevenDaySignData& record() {
    return GoodsCenterManager::Instance().sevenDaySignData;
}

/// The day of its week, from 1, on which the claim with this number falls.
int weekdayOf(int claim) {
    // Claims 1, 7 and 8 give days 1, 7 and 1. Taking 1 off first keeps the seventh claim from
    // becoming day 0.
    return (claim - 1) % kDaysPerWeek + 1;
}

void grant(const ItemData& reward) {
    switch (reward.itemType) {
        case ItemType::Equip: return ObjectExtension::addEquip(EquipData(reward.itemId));
        case ItemType::Role: return ObjectExtension::addRole(RoleData(reward.itemId, reward.itemCount));
        case ItemType::Item: return ObjectExtension::addItemResource(reward);
        // An unknown type grants nothing and is only logged.
        default: Debugger::Log("获取的物品类型未知 id={} itemType={}", reward.itemId, int(reward.itemType));
    }
}

}  // namespace

void SevenDaySignPanel_UICtrl::describe(Fields& fields) {
    fields("days", days)("btnClose", btnClose)("getReward", getReward)("signText", signText);
}

void SevenDaySignPanel_UICtrl::onStart() {
    btnClose->clicked.connect(this, &SevenDaySignPanel_UICtrl::CloseMyself);
    getReward->clicked.connect(this, &SevenDaySignPanel_UICtrl::onGetReward);
    EventMgr::AddListener(EventTypes::CheckIsOverDay, this, &SevenDaySignPanel_UICtrl::onReOverDayfresh);
}

void SevenDaySignPanel_UICtrl::UpdatePanelData() {
    const SignInState state = record().state();
    if (state == SignInState::ClockSetBack)
        ObjectExtension::noticeClientBackTime();
    ObjectExtension::setDisable(*getReward, state != SignInState::Open);
    showInfo(state == SignInState::SignedToday);
    signText->setText(fmt::format("<color=#8c3928>已经连续签到{}天</color>", record().SignDayCount));
}

void SevenDaySignPanel_UICtrl::showInfo(bool isSignToday) {
    const int open = isSignToday ? 0 : 1;
    // A count of 7 with today signed means claim 7, so the finished first week stays on show. The
    // same count with today still open means claim 8, which brings up the other set of rewards.
    const int todaysClaim = record().SignDayCount + open;
    // An int and not a bool, because it is compared with the table's `isfirstweek` number.
    const int isFirstWeek = todaysClaim <= kDaysPerWeek;
    rewardsInfo = CfgCheckIn::where([&](const CfgCheckIn& row) { return row.isfirstweek == isFirstWeek; });

    int day = 1;
    for (CommonSignDayItem* cell : days->getAllBelow<CommonSignDayItem>()) {
        cell->showItemInfo(getRewardByDay(day));
        // An open claim is not made yet, so it is taken off again: claim 8 is weekday 1, and 1 - 1
        // leaves no day marked. If claim 7 is already made, 7 - 0 marks all seven.
        cell->setSignStatue(weekdayOf(todaysClaim) - open, day++);
    }
}

ItemData SevenDaySignPanel_UICtrl::getRewardByDay(int day) const {
    if (day < 1 || day > int(rewardsInfo.size())) {
        Debugger::Log("签到奖励 传入的天数有问题:{}", day);
        throw MissingRow(
            fmt::format("{}: a week has no row for day {}", GameCfgDataBase::fileOf(CfgCheckIn::GetFilePath()), day));
    }
    // The day is only a position in the list, so the table's rows must stand in day order within
    // each set.
    const CfgCheckIn& row = *rewardsInfo[day - 1];
    const int type =
        row.numberAfter("rewardtype", row.rewardtype, 0, int(ItemType::Item), int(ItemType::Equip), "1, 2 or 3");
    return ItemData(row.rewarditem, row.num, ItemType(type));
}

void SevenDaySignPanel_UICtrl::onGetReward() {
    ObjectExtension::playButtonAudio();
    // The state is read again at the tap, as it may have changed since the button was last drawn.
    if (record().state() != SignInState::Open)
        return;
    // Today's claim is of the week on show; its reward's row is looked up before the day counts as signed.
    const ItemData reward = getRewardByDay(weekdayOf(record().SignDayCount + 1));
    ObjectExtension::requireRows({reward});
    // Whatever throws above this line leaves the day unsigned and the reward still to be claimed.
    GoodsCenterManager::Instance().signSevenDay(today());
    UpdatePanelData();
    grant(reward);
    ObjectExtension::showGetItems({reward}, /*iscoinsound=*/true);
    EventMgr::DispatchEvent(EventTypes::UpdateSignInfo);
}
