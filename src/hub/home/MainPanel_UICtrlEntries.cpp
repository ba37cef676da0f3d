// The buttons at the page's sides, and their red points.

#include "core/audio/SoundManage.h"
#include "core/events/EventMgr.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "hub/home/MainPanel_UICtrl.h"
#include "profile/LoadOrCreate.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

struct Entry {
    const char* button;
    const char* panel;
};
// A further button that just opens a panel needs only a row here. The array has static storage,
// which lets the click handlers keep references to its rows.
constexpr Entry kDailyEntries[] = {{"Right/BtnSignIn/SignInIcon", UIPanelNames::SevenDaySignPanel},
                                   {"Right/BtnTask/TaskIcon", UIPanelNames::TaskPanel},
                                   {"Left/BtnOn_Hook/On_HookIcon", UIPanelNames::OnHookPanel}};

// Each of these can change what there is to collect, so each makes the task red point be worked
// out again.
constexpr EventTypes kTaskEvents[] = {EventTypes::ReceiveTaskRewardSuccess, EventTypes::ReceiveTaskDegreeRewardSuccess,
                                      EventTypes::ReceiveAchieveRewardSuccess,
                                      EventTypes::TaskAndAchieveCanReceiveNotice};

void OnSet() {
    UIManager::ShowUI("SettingUpPanel");
}

void OnPopularize() {
    SoundManage::PlayButtonSound();
    throw std::logic_error("暂未开发！");
}

}  // namespace

// Connects handlers and listeners without checking for earlier ones, so it belongs in the one-time
// start of the page.
void MainPanel_UICtrl::wireEntries() {
    for (const Entry& entry : kDailyEntries)
        node().at<Button>(entry.button).clicked.connect(*this, [&entry] {
            SoundManage::PlayButtonSound();
            UIManager::ShowUI(entry.panel);
        });
    node().at<Button>("Right/SetBtn").clicked.connect(*this, OnSet);
    node().at<Button>("Left/BtnPopularize/PopularizeIcon").clicked.connect(*this, OnPopularize);

    for (const EventTypes event : kTaskEvents)
        EventMgr::AddListener(event, this, &MainPanel_UICtrl::onRefreshTaskNotice);
    EventMgr::AddListener(EventTypes::UpdateSignInfo, this, &MainPanel_UICtrl::onRefreshSignNotice);
    // A new day can change both the tasks and the sign-in, hence the shared handler.
    EventMgr::AddListener(EventTypes::CheckIsOverDay, this, &MainPanel_UICtrl::onOverDay);
}

void MainPanel_UICtrl::UpdatePanelData() {
    onOverDay();
    onRefreshOnHookNotice();
}

void MainPanel_UICtrl::onOverDay() {
    onRefreshTaskNotice();
    onRefreshSignNotice();
}

// One red point stands for two sources: it shows if a task reward or an achievement reward is
// waiting, and goes out only when neither is.
void MainPanel_UICtrl::onRefreshTaskNotice() {
    const GoodsCenterManager& goods = GoodsCenterManager::Instance();
    node()
        .at("Right/BtnTask/TaskRedpoint")
        .setActive(goods.checkCanReceiveTaskReward() || goods.checkCanReceiveAchieveReward());
}

void MainPanel_UICtrl::onRefreshSignNotice() {
    node()
        .at("Right/BtnSignIn/TaskRedpoint")
        .setActive(GoodsCenterManager::Instance().sevenDaySignData.state() == SignInState::Open);
}

// The saved start survives a restart of the game, so idle time goes on counting while it is
// closed. Without a saved value the period begins now.
void MainPanel_UICtrl::InitOnHookTime() {
    beginTime = loadOrCreate(beginTimestr, WallClock::get().local());
}

// Saved at once, so that a restart doesn't bring back the old period. The refresh then finds no
// time elapsed and puts the red point out.
void MainPanel_UICtrl::restartIdleClock() {
    beginTime = WallClock::get().local();
    SaveStore::get().save(beginTimestr, beginTime);
    onRefreshOnHookNotice();
}

bool MainPanel_UICtrl::UpOnHookRedpoint() const {
    // West of the server's zone its time runs hours ahead of the device's, by which the rewards pile up.
    const DateTime serverTime = MyGameMgr::TimestampToTime(MyGameMgr::Instance().nowTimespan);
    // Takes the earlier of the two clocks. With a start at 11:55, the device at 12:04 and the
    // server at 17:04, 540 seconds count and the point stays off; a minute later it reaches 600
    // and lights up.
    return std::min(serverTime, WallClock::get().local()).secondsSince(beginTime) >= kIdleUnitSeconds;
}

void MainPanel_UICtrl::onRefreshOnHookNotice() {
    node().at("Left/BtnOn_Hook/On_HookRedpoint").setActive(UpOnHookRedpoint());
}
