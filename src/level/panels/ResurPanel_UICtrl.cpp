/*
 * Runs the revival offer from showing to closing. The first showing counts down from five seconds
 * and ends in a revival, a defeat or a withdrawal because the run was won; a later showing goes
 * straight to the defeat. Each of these ways out passes through close(), and the countdownnum it
 * zeroes tells a late video result that the offer is gone.
 */
#include "level/panels/ResurPanel_UICtrl.h"

#include "combat/hero/TufkaItem.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/LevelManger.h"
#include "level/Reports.h"
#include "level/UILevelMgr.h"
#include "level/panels/FinishPanel_UICtrl.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr int kOfferSeconds = 5;
constexpr float kSwellSeconds = 0.3f, kShrinkSeconds = 0.2f;
constexpr const char* kCountdown = "FirstInterface/CountDown";

}  // namespace

void ResurPanel_UICtrl::UpdatePanelData() {
    UILevelMgr::instance->SetFullEffVis(false);
    if (std::exchange(isfirstdie, false))
        report(AnalysisEventIdList::Revive, "ReviveShow");
    else
        GoFinishDeal();
}

void ResurPanel_UICtrl::onStart() {
    node().at("FreeResurBtn").setActive(MyGameMgr::Instance().presentchapter != 0);
    auto& levelsLeft = node().at<Text>("FirstInterface/LevelsLeft");
    // levelnum leaves out the present level, hence the + 1: with 2 levels after this one the text
    // says 3, and with 0 it calls this the last.
    levelsLeft.setText(levelnum > 0 ? fmt::format("再闯{}关就能通关了", levelnum + 1) : "这已经是最后一关了");
    countdownnum = kOfferSeconds;
    firsttime = WallClock::get().local();
    node().at<Text>(kCountdown).setText(std::to_string(countdownnum));
    Debugger::Log("countdownnum: {}", countdownnum);
    Debugger::Log("countdown.text: {}", countdownnum);

    node().at<Button>("FreeResurBtn").clicked.connect(this, &ResurPanel_UICtrl::Onfreeresur);
    node().at<Button>("QuitBtn").clicked.connect(*this, [this] {
        SoundManage::PlayButtonSound();
        GoFinishDeal();
    });
}

void ResurPanel_UICtrl::onFrame() {
    if (Fight::get().isGoSettle) {
        close();
        return Fight::get().SetGamePauseState(false);
    }
    const DateTime now = WallClock::get().local();
    if (now.secondsSince(firsttime) < 1)
        return;
    // Restarted even while a video plays, so the time spent watching is not charged to the
    // countdown afterwards.
    firsttime = now;
    if (!isshowvideo)
        tick();
    Debugger::Log("countdownnum2222: {}", countdownnum);
}

void ResurPanel_UICtrl::tick() {
    Node& number = node().at(kCountdown);
    number.setLocalScale({0.5f, 0.5f, 0});
    sequence().then(number.scaleTo(2, kSwellSeconds)).then(number.scaleTo(1, kShrinkSeconds));
    // Counts down before showing: from 5 the ticks show 4, 3, 2, 1 and 0, and the one that shows 0
    // ends the offer.
    number.require<Text>().setText(std::to_string(--countdownnum));
    if (countdownnum == 0)
        GoFinishDeal();
}

void ResurPanel_UICtrl::Onfreeresur() {
    SoundManage::PlayButtonSound();
    // Set before the request, so that onFrame stops ticking and a miss can clear it again.
    isshowvideo = true;
    offerVideo(*this, {.report = reportAs(AnalysisEventIdList::Revive, "Revive"),
                       .onReward = [this] { revive(); },
                       .onMiss = [this] { isshowvideo = false; }});
}

void ResurPanel_UICtrl::revive() {
    if (countdownnum == 0)
        return;  // the run was won while the video played
    close();
    Fight::get().tkItem->Revive();
    GoodsCenterManager::Instance().countDeed(TaskType::BringBackToLife);
}

void ResurPanel_UICtrl::GoFinishDeal() {
    close();
    LevelManger::instance->settleAsDefeat();
    // The settlement reads iswin on its first frame, so setting it after Show is still in time.
    UIManager::Show<FinishPanel_UICtrl>().iswin = false;
}

void ResurPanel_UICtrl::close() {
    countdownnum = 0;
    isshowvideo = false;
    CloseWidthNotPlayAudio();
}
