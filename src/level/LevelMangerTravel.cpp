// The cycle of a level: walk in, fight, end, walk or jump on. A walk ends only when the hero touches a trigger.

#include "combat/hero/TufkaItem.h"
#include "config/tables/LevelTables.h"
#include "core/ResManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "core/pools/Pool.h"
#include "core/scenes/SceneLoadManager.h"
#include "core/ui/UIManager.h"
#include "level/LevelManger.h"
#include "level/MapMgr.h"
#include "level/Reports.h"
#include "level/UILevelMgr.h"
#include "level/drops/DropFlyHelp.h"
#include "level/hud/FightPanel_UICtrl.h"
#include "profile/DataManage.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

void LevelManger::beginLevel(int level) {
    // Has to come first, because `GetCurLevelConfig` looks the row up by `curLevel`.
    curLevel = level;
    enteredLevel = &GetCurLevelConfig();
    waves.load(*enteredLevel);
}

// The hero has arrived. `beginLevel` goes first, since `CheckDespawnMap` and the waves depend on
// the level it sets.
void LevelManger::OnEnterLv(int lv) {
    beginLevel(lv);
    tkItem->ClearStopAtkEndTmr();
    FightPanel_UICtrl::instance->SetCheckPointText(lv);

    MapMgr& map = *MapMgr::instance;
    // Collects this level's monster nodes before any wave is spawned, while scenery and monsters
    // are prepared one level ahead.
    map.UpdateCurLvNodes(lv);
    map.PreLoadNextMap(lv + 1);
    MonsterSpawner::AddMonsterToPool(curChapter, lv + 1);
    map.SetBorderVisible(false);
    map.CheckDespawnMap();
    LivingItem::curMapPosY = map.GetCurLvHeight(lv);

    // A wave with a boss starts at once; any other waits until the label with the level's number
    // has flown.
    if (waves.IsWaveHasBoss())
        waves.SpawnNextWaveMonsters();
    else
        FightPanel_UICtrl::instance->FlyLevelLabel(lv, [this] { waves.SpawnNextWaveMonsters(); });
    DropFlyHelp::Instance().isFlyCoin = false;
    FirstIntoOrAccomplish(curChapter, lv, true);
}

void LevelManger::FinalWaveStart() {
    constexpr float kUntilLabel = 1;
    if (!armyItems.empty() || isDefeated)
        return;
    waves.finish();
    isGoSettle = isLastLevel();
    // The timer is kept so that `settleAsDefeat` can still cancel the win during this second.
    goNextTmr.replace(after(kUntilLabel, [this] { FinalWaveDeal(); }));
}

void LevelManger::settleAsDefeat() {
    isGoSettle = isDefeated = true;
    goNextTmr.cancel();
}

void LevelManger::FinalWaveDeal() {
    const auto afterLabel = [this] {
        // Cancelling the timer is not enough: if the hero is lost while the label is flying, the
        // timer has already fired, and this check alone stops the win.
        if (isDefeated)
            return;
        DropFlyHelp::Instance().FlyAllItemToHero();
        isLastLevel() ? winChapter() : leaveLevel();
    };
    if (waves.isLevelHasBoss())
        FightPanel_UICtrl::instance->FlyVictoryLabel(afterLabel);
    else
        FightPanel_UICtrl::instance->FlyClearLabel(afterLabel);
}

void LevelManger::winChapter() {
    DataManage::Instance().SetCurChapterLevel(curChapter, curLevel);
    SoundManage::PlayChapterFinishSound();
    AudioManager::Instance().StopMusic();
    UIManager::ShowUI(UIPanelNames::FinishPanel);
    UILevelMgr::instance->SetFullEffVis(false);
    GoodsCenterManager::Instance().addAchieveActivity(TaskType::KillEnemy, curKillMonsCt);
}

void LevelManger::leaveLevel() {
    tkItem->RecoverLevelHp();
    SetBorderVisible(false);
    PlayerGoNextDeal();
}

void LevelManger::PlayerGoNextDeal() {
    isGoNexting = true;
    // During an attack, or while the hero is dead, the walk is put off. `isGoNexting` is already
    // set, so the ultimate stays blocked meanwhile. `ResumeGoNextPlace` comes back here and tests
    // again, so the walk can be put off more than once.
    isTravelPostponed = tkItem->isAtking || tkItem->isDead;
    if (isTravelPostponed)
        return;
    SetDoorEffToNext();
    PlayerGoNextPlace(MapMgr::instance->GetTrigExitLvTsf(curLevel), [this] { goOnToNextLevel(); });
}

void LevelManger::ResumeGoNextPlace() {
    if (isTravelPostponed)
        PlayerGoNextDeal();
}

// Shared by the entrance, the walk to the exit and the walk to the next level. `cb` may be empty.
void LevelManger::PlayerGoNextPlace(const Node& target, Callback cb) {
    tkItem->prtCleObj->hide();
    tkItem->ClearAcSeq();
    tkItem->SetTkColliderTrigger(true);
    isGoNexting = true;
    tkItem->MoveTowardTarget(target, std::move(cb));
}

void LevelManger::OnExitLv(int lv) {
    Debugger::Log("玩家离开关卡：lv:{}", lv);
    // Stored progress only rises: leaving level 3 with 5 on record changes nothing.
    if (const DataManage& progress = DataManage::Instance(); lv > progress.GetCurChapterLevel(curChapter))
        progress.SetCurChapterLevel(curChapter, lv);
}

void LevelManger::goOnToNextLevel() {
    if (isLastLevel())
        return;
    // The old number finds the jump and the new one the entrance: leaving level 4 looks for the
    // jump of 4, then `curLevel` is 5 and the fallback is the entrance of 5. `enteredLevel` stays
    // at 4 until `OnEnterLv`.
    const Node* jump = MapMgr::instance->GetTrigJumpTsf(curLevel++);
    PlayerGoNextPlace(jump ? *jump : MapMgr::instance->GetTrigEnterLvTsf(curLevel));
}

void LevelManger::PlayJumpNextDeal() {
    // `goOnToNextLevel` has already advanced `curLevel`, so the jump belongs to the level before:
    // with `curLevel` at 5 it is the one after level 4.
    MapMgr::instance->StartCurve(*tkItem, curLevel - 1);
}

bool LevelManger::IsCurPlaneHasJump() const {
    return curLevel > 1 && MapMgr::instance->GetCurPlaneJumpCt(curLevel - 1) > 0;
}

void LevelManger::OnExitFightScene() {
    SceneLoadManager::LoadNextScene("Main", SoundManage::PlayMainMusic);
}

void LevelManger::InitDoorEff() {
    doorEffTsf = instantiate(GameDevTools::requirePrefab(ResManager::LoadMapPfb("doorEff")), &node());
    placeDoorEff(curLevel);
}

// The last level has no way out.
void LevelManger::SetDoorEffToNext() {
    // `curLevel` is still the level being left. In a chapter of 5, leaving level 3 puts the door
    // at the exit of 4; leaving level 4 has one level left, the last, so the door is hidden.
    if (GetLeftLevel() <= 1)
        doorEffTsf->hide();
    else
        placeDoorEff(curLevel + 1);
}

void LevelManger::placeDoorEff(int level) {
    const Pose exit = MapMgr::instance->GetCurLevelExitPos(level);
    doorEffTsf->setPosition(exit.position);
    doorEffTsf->setRotation(exit.rotation);
}

void LevelManger::FirstIntoOrAccomplish(int chapter, int level, bool isInto) {
    using namespace AnalysisEventIdList;
    // Two digits each, so chapter 2, level 7 gives "0207" and the reports "EnterLv0207" and
    // "EnterC0207".
    const std::string place = fmt::format("{:02}{:02}", chapter, level);
    report(NewUserBehavior, (isInto ? "EnterLv" : "WinLv") + place);
    report(isInto ? EnterChapter : FinishChapter, (isInto ? "EnterC" : "FinC") + place);
}

float LevelManger::GetCurLvHeight(int level) const {
    return MapMgr::instance->GetCurLvHeight(level);
}

Node* LevelManger::GetEnterObj(int level) const {
    return MapMgr::instance->GetEnterObj(level);
}

void LevelManger::SetBorderVisible(bool flag) {
    MapMgr::instance->SetBorderVisible(flag);
}

Node* LevelManger::GetCurLevBorders() const {
    return &MapMgr::instance->GetCurLevBorders();
}
