/*
 * Shows the idle loot, keeps it growing while the panel is open and pays it out. The home page's
 * beginTime is the one source of time: readClock turns it into whole units, and countedUnits
 * remembers how many of them are already in the loot. Init adds the backlog in one go, and MyTimer
 * adds later units frame by frame. A claim runs GetAwards, which shows the loot in the flying
 * band, grants it, and then clears both the loot and the clock.
 */
#include "shop/idle/OnHookPanel_UICtrl.h"

#include "config/Saturated.h"
#include "config/tables/GeneralTables.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shine.h"
#include "hub/home/MainPanel_UICtrl.h"
#include "platform/AnalysisEventIdList.h"
#include "platform/UnityCallJavaMgr.h"
#include "platform/VideoOffer.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr float kFlightHeight = 190, kFlightSeconds = 1;

/// The panel's backdrop, over which the claimed rewards rise. From `kLongList` entries on they take two rows.
struct Backdrop {
    Vec2 size;
    float y;
};
constexpr int kLongList = 6;
constexpr Backdrop kTallBackdrop{{1080, 554}, 0}, kLowBackdrop{{1080, 330}, 111};

// Needs the home page to exist, since it is dereferenced unchecked.
MainPanel_UICtrl& homePage() {
    return *MainPanel_UICtrl::instance;
}

}  // namespace

void OnHookPanel_UICtrl::onCreate() {
    const Node& bottom = node().at("Bottom");
    content = bottom.at("Scroll View/Viewport/Content");
    hookhours = bottom.at<Text>("HookHours");
    hooktimes = bottom.at<Text>("HookHours/HookTimes");
    notaward = bottom.at<Text>("NotAward");
    btnget = bottom.at<Button>("BtnGet");
    btndouble = bottom.at<Button>("BtnDouble");
    btnclose = bottom.at<Button>("BtnClose");
    Bg = node().at("Bg");
    getbg = node().at("GetBg");
    showcontent = getbg->at("Scroll View/Viewport/Content");
}

void OnHookPanel_UICtrl::onStart() {
    Init();
    InitEvent();
}

void OnHookPanel_UICtrl::Init() {
    // Has to precede AwardItems below, because it zeroes the loot and the count.
    InitItems();
    getbg->hide();
    if (const CfgCommon* cap = CfgCommon::find(int(CommonId::IdleRewardCapSeconds))) {
        // Set before readClock, which clamps to it. The division keeps whole hours: 43200 seconds
        // give 12, and 45000 give 12 too.
        hookbighours = Saturated::truncated(cap->value) / kSecondsPerHour;
        hookhours->setText(fmt::format("最多可以积累{}小时收益", hookbighours));
    }
    // All that came due before is rounded down once, not unit by unit.
    const int units = readClock();
    Debugger::Log("outhours: {}", units * MainPanel_UICtrl::kIdleUnitSeconds / 60);
    AwardItems(units);
}

void OnHookPanel_UICtrl::InitEvent() {
    btnget->clicked.connect(this, &OnHookPanel_UICtrl::OnGet);
    btndouble->clicked.connect(this, &OnHookPanel_UICtrl::OnDouble);
    btnclose->clicked.connect(this, &OnHookPanel_UICtrl::OnClose);
}

void OnHookPanel_UICtrl::InitItems() {
    isbegintime = true;
    countedUnits = 0;
    loot = {};
    GetItem();
}

void OnHookPanel_UICtrl::MyTimer() {
    // At the cap nothing more can come due, so the clock is left alone until InitItems sets the
    // flag again. The frame that reaches the cap still adds its last units, as the flag is cleared
    // inside readClock below.
    if (!isbegintime)
        return;
    for (const int units = readClock(); countedUnits < units;)
        AwardItems(1);
}

int OnHookPanel_UICtrl::readClock() {
    const DateTime beginTime = homePage().beginTime, nowtime = WallClock::get().local();
    Debugger::Log("beginTime: {}", beginTime.text());
    Debugger::Log("nowtime: {}", nowtime.text());

    const double cap = hookbighours * kSecondsPerHour;
    // A clock that was set back gives a negative span, which counts as 0.
    const int seconds = int(std::max(0.0, std::min(nowtime.secondsSince(beginTime), cap)));
    isbegintime = seconds < cap;
    hooktimes->setText(
        isbegintime ? fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour, seconds / 60 % 60, seconds % 60)
                    : "12:00:00");
    // With units of 600 seconds, 7500 seconds on the clock are 12 units; the remaining 300 count
    // towards the next.
    return seconds / MainPanel_UICtrl::kIdleUnitSeconds;
}

void OnHookPanel_UICtrl::AwardItems(int units) {
    countedUnits += units;
    // One call for many units can give more than many calls for one: at 7.5 coins a unit, two
    // units together make 15, but one by one 7 + 7 = 14.
    loot += IdleLoot::yieldOf(units);
    GetItem();
}

void OnHookPanel_UICtrl::GetItem() {
    content->setActive(!loot.empty());
    notaward->node().setActive(loot.empty());
    notaward->setText("暂无奖励，请稍后领取");
    Upbtnimg(!loot.empty());
    showLoot(*content, loot);
}

// Serves both the panel's list and the flying band's, so the two must have children of the same
// names. Each scroll kind shows the same count, as scrollnum holds for every kind.
void OnHookPanel_UICtrl::showLoot(Node& list, const IdleLoot& loot) {
    InitContent(list, loot.coinnum, "MoneyBg");
    InitContent(list, loot.booknum, "BookBg");
    for (std::size_t kind = 1; kind <= ItemId::kScrolls.size(); ++kind)
        InitContent(list, loot.scrollnum, fmt::format("scroll_{}Bg", kind));
}

void OnHookPanel_UICtrl::InitContent(Node& list, int count, std::string_view name) {
    Debugger::Log("trans: {}", name);
    Debugger::Log("count: {}", count);
    Node& entry = list.at(name);
    entry.setActive(count != 0);
    entry.at<Text>("Text").setText(GoodsCenterManager::ItemConvert(count));
}

// Changes the look of the buttons but not whether they can be clicked, which is why OnDouble and
// GetAwards test for empty loot themselves.
void OnHookPanel_UICtrl::Upbtnimg(bool isget) {
    const auto dress = [&](const Button& button, const char* litFace) {
        ObjectExtension::loadImage(button.node().require<Image>(), isget ? litFace : "UICommon/btnclose");
    };
    dress(*btnget, "UICommon/btnlight");
    dress(*btndouble, "UICommon/anniu");
    btndouble->node().require<Shine>().setEnabled(isget);
    if (isget)
        UnityCallJavaMgr::Instance().AnalysisReportEvent(AnalysisEventIdList::IdleReward, "IdleRewardShow");
}

void OnHookPanel_UICtrl::OnDouble() {
    if (loot.empty())
        return Debugger::Log("领取失败，奖励物品为0");  // a video for nothing is not asked for
    ObjectExtension::requireRows(loot.items());
    offerVideo(*this, {.report = reportAs(AnalysisEventIdList::IdleReward, "IdleReward", "Double"),
                       .onReward = [this] { GetAwards(true); }});
}

void OnHookPanel_UICtrl::GetAwards(bool isdouble) {
    // Tested again for the doubled claim, since the loot may have changed between the offer and
    // the reward.
    if (loot.empty())
        return Debugger::Log("领取失败，奖励物品为0");
    SoundManage::PlayCoinOpenSound();
    // Before flyUp, so that the band shows the doubled amounts.
    if (isdouble)
        loot += loot;
    // Must run before UpdataTime, which empties the loot that the band displays.
    flyUp();

    GoodsCenterManager& goods = GoodsCenterManager::Instance();
    goods.savedOnce([&] {
        for (const ItemData& kind : loot.items())
            ObjectExtension::addItemResource(kind);
        UpdataTime();
        goods.countDeed(TaskType::HangUp);
    });
}

void OnHookPanel_UICtrl::flyUp() {
    showLoot(*showcontent, loot);
    const Backdrop& backdrop = showcontent->childCount() >= kLongList ? kTallBackdrop : kLowBackdrop;
    Bg->rect().setSizeDelta(backdrop.size);
    Bg->setLocalPosition({0, backdrop.y, 0});

    // Back to the start, as an earlier claim leaves the band at kFlightHeight.
    getbg->setLocalPosition(kZero);
    getbg->show();
    flight.replace(getbg->moveLocalYTo(kFlightHeight, kFlightSeconds).onComplete([this] { getbg->hide(); }));
}

void OnHookPanel_UICtrl::UpdataTime() {
    // The count and the clock have to be reset together: with the count at 0 and the old
    // beginTime, the next frame would award the same units again.
    InitItems();
    homePage().restartIdleClock();
}
