/*
 * Wires up the HUD and keeps its coin counter and its combo. `onCreate` publishes `instance` and
 * hands the controls over; `onStart` connects the buttons and resets the coins. A kill enters
 * through `UpdateDoublehit`, which notes the time, and `onFrame` ends the combo once the wall
 * clock has run past the limit. `AgainGame` moves that limit back by the length of a pause. These
 * three share `firstdoublehit`, `stoptime` and `begintime`, so a change to one has to be checked
 * against the others.
 */
#include "level/hud/FightPanel_UICtrl.h"

#include "config/Saturated.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelManger.h"
#include "level/UILevelMgr.h"
#include "level/hud/FightDump.h"
#include "level/stick/DynamicJoystick.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr int kComboSeconds = 10;
constexpr int kSecondsPerDay = 86400;
constexpr float kComboBounceSeconds = 0.2f;

constexpr const char* kMoneyText = "LevelMoneyBg/MoneyNum";
constexpr const char* kComboText = "DoubleHit/Text";

// The cast drops the fraction, so 10.9 seconds count as 10.
std::int64_t wholeSecondsSince(DateTime moment) {
    return std::int64_t(WallClock::get().local().secondsSince(moment));
}

}  // namespace

void FightPanel_UICtrl::onCreate() {
    instance = this;
    hpParentTsf = node().at("HpParent");
    SetTestBtnVis(MyGameMgr::Instance().debugLogSwitch);
    clearOfCutOut();
    handOverControls();
}

void FightPanel_UICtrl::clearOfCutOut() {
    float height = 0;
    // `height` is filled in by the call, and is used only if that returns true.
    if (!MyGameMgr::UIAdaptive_HarmonyosDevice(height))
        return;
    // These parts are shifted down one by one by the height; a new part at the top of the HUD has
    // to be added to the list.
    for (const char* name : {"CheckPoints", "StopBtn", "LevelMoneyBg", "Elements", "DoubleHit"}) {
        Rect& part = node().at(name).rect();
        part.setAnchoredPosition(part.anchoredPosition() - Vec2(0, height));
    }
}

void FightPanel_UICtrl::handOverControls() {
    UILevelMgr& ui = *UILevelMgr::instance;
    ui.fixedJoystick = node().at<DynamicJoystick>("DynamicJoystick");
    LevelManger::instance->SetJoyStickConfig();
    ui.InitSkillBtn(node().at<Button>("skillBtn"));
    ui.blackBg = node().at<Image>("bkBg");
}

void FightPanel_UICtrl::onStart() {
    node().at<Button>("StopBtn").clicked.connect(*this, [] {
        SoundManage::PlayButtonSound();
        // The fight is paused before the panel opens.
        Fight::get().SetGamePauseState(true);
        UIManager::ShowUI(UIPanelNames::StopPanel);
    });
    node().at<Button>("LevelMoneyBg/MoneyAdd").clicked.connect(*this, [] {
        SoundManage::PlayButtonSound();
        UIManager::ShowUI(UIPanelNames::RandomSkillPanel);
    });
    node().at<Button>("testBtn").clicked.connect(*this, [] { logFightDump(Fight::get()); });
    InitInfo();
}

void FightPanel_UICtrl::setText(std::string_view path, std::string text) {
    node().at<Text>(path).setText(std::move(text));
}

void FightPanel_UICtrl::InitInfo() {
    SetMoneyText(0);
    setText(kComboText, std::to_string(doublehitnum));
}

// Replaces the amount, where `UpDataMoney` adds to it.
void FightPanel_UICtrl::SetMoneyText(int val) {
    moneycount = val;
    setText(kMoneyText, GoodsCenterManager::ItemConvert(val));
}

void FightPanel_UICtrl::UpDataMoney(int count) {
    if (count < 0)
        return;
    moneycount = Saturated::sum(moneycount, count);
    setText(kMoneyText, std::to_string(moneycount));
}

void FightPanel_UICtrl::SetEnemynumText(int val) {
    setText("CheckPoints/EnemyIcon/EnemyNum", std::to_string(val));
}

void FightPanel_UICtrl::SetCheckPointText(int curLevel) {
    // The level shown never exceeds the maximum: level 21 of 20 reads 20/20. `curMaxLevel` starts
    // at 1, so `SetCurMaxLevel` has to come first for the right text.
    setText("CheckPoints/CheckPointsText", fmt::format("第{}/{}关", std::min(curMaxLevel, curLevel), curMaxLevel));
}

void FightPanel_UICtrl::ShowSkillIcon(int type) {
    // Types count from 1, so 3 picks `ThunderBg`. The names must keep the order of the element
    // values.
    static constexpr const char* kLists[] = {"FireBg", "IceBg", "ThunderBg", "PoisonBg"};
    if (type < 1 || type > std::ssize(kLists))
        return;
    // Lights the first pip that is still hidden; when all are lit, nothing changes.
    for (Node& pip : node().at("Elements").at(kLists[type - 1]).at("Scroll View/Viewport/Content").children())
        if (!pip.active())
            return pip.show();
}

void FightPanel_UICtrl::SetTestBtnVis(bool flag) {
    node().at("testBtn").setActive(flag);
}

void FightPanel_UICtrl::UpdateDoublehit() {
    // Each kill overwrites the time, so the limit runs from the latest kill and not from the first
    // of the combo.
    firstdoublehit = WallClock::get().local();
    begintime = true;
    ++doublehitnum;
    showCombo();
}

void FightPanel_UICtrl::onFrame() {
    // Whole seconds are compared, so without a pause the combo survives 10.9 seconds and ends at
    // 11. With 5 seconds of pause it ends at 16.
    if (!begintime || wholeSecondsSince(firstdoublehit) <= stoptime + kComboSeconds)
        return;
    doublehitnum = stoptime = 0;
    begintime = false;
    showCombo();
}

void FightPanel_UICtrl::AgainGame(DateTime startstop) {
    Debugger::Log("againtime: {}", WallClock::get().local().text());
    const int paused = int(wholeSecondsSince(startstop) % kSecondsPerDay);
    if (paused <= 0) {
        stoptime = 0;
        return;
    }
    // Pauses add up because `firstdoublehit` stays where it was: 3 and 4 seconds between two kills
    // stretch the limit from 10 to 17.
    stoptime += paused;
    Debugger::Log("stoptime: {}", stoptime);
    begintime = true;
}

void FightPanel_UICtrl::showCombo() {
    setText(kComboText, std::to_string(doublehitnum));
    Node& number = node().at(kComboText);
    // The number drops to half its size, swells to 1.5 and settles at 1, in 0.4 seconds.
    number.setLocalScale({0.5f, 0.5f, 0});
    sequence().then(number.scaleTo(1.5f, kComboBounceSeconds)).then(number.scaleTo(1, kComboBounceSeconds));
}
