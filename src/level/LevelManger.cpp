/*
 * Sets up a chapter and keeps it running. `onCreate` publishes the instance and prepares the
 * shared managers, then `onStart` loads level 1, its map and the hero, and the HUD last, because
 * each stage reads what the one before has set. From then on the physics step moves bars, camera,
 * boss timer, projectiles, drops and the stick's orders. The rest answers calls from the fight:
 * pausing, removing dead monsters, the ultimate and the close-up. Pausing sets a shared flag and
 * does not stop the step.
 */
#include "level/LevelManger.h"

#include "combat/army/ArmyItem.h"
#include "combat/effects/GroundEffManage.h"
#include "combat/hero/PathFollower.h"
#include "combat/hero/TufkaItem.h"
#include "config/ConfigError.h"
#include "config/NamedRows.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/LevelTables.h"
#include "core/ResManager.h"
#include "core/Tutorial.h"
#include "core/Util.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundManage.h"
#include "core/events/EventMgr.h"
#include "core/log/Debugger.h"
#include "core/pools/Pool.h"
#include "core/ui/UIManager.h"
#include "enemies/hints/SkillHintManager.h"
#include "enemies/projectiles/FoxArrowManage.h"
#include "enemies/projectiles/HouziBombManage.h"
#include "engine/render/PostProfile.h"
#include "engine/render/Stage.h"
#include "level/MapMgr.h"
#include "level/PlayerShadowCtrl.h"
#include "level/UILevelMgr.h"
#include "level/director/FightCamera.h"
#include "level/drops/DropFlyHelp.h"
#include "level/hud/FightPanel_UICtrl.h"
#include "level/panels/ResurPanel_UICtrl.h"
#include "level/skills/RandomSkillList.h"
#include "profile/LoadOrCreate.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;
using GameDevTools::requirePrefab;

namespace {

// `InitEquipMent` and `SaveEquiptimes` have to share this key, or a saved allowance would not be
// read back.
constexpr const char* kEquipAllowanceKey = "equipMentInfoskey";
constexpr float kEntranceSeconds = 0.5f;

}  // namespace

void LevelManger::describe(Fields& fields) {
    fields("playerDefaultPos", playerDefaultPos)("planeWalkRatio", planeWalkRatio)("playerCriTm", playerCriTm);
    fields("playerSprintTm", playerSprintTm)("playerSprintDis", playerSprintDis);
    fields("stickToMoveTm", stickToMoveTm)("leaveCtnClkTm", leaveCtnClkTm)("timeToLeaveAttack", timeToLeaveAttack);
    fields("camera", fightCamera)("effCamera", effCamera)("effCmeProfiles", effCmeProfiles)("testBall", testBall);
}

void LevelManger::onCreate() {
    instance = this;
    startstop = WallClock::get().local();
    // `InitSingleton` goes through `SkillHintManager::instance`, so that component has to be added
    // before it runs.
    node().add<RandomSkillList>();
    node().add<SkillHintManager>();
    InitSingleton();
    testBall->hide();
}

void LevelManger::InitSingleton() {
    HouziBombManage::Instance().InitData();
    GroundEffManage::Instance().InitData();
    DropFlyHelp::Instance().InitData();
    FoxArrowManage::Instance().InitPool();
    SkillHintManager::instance->InitData();
}

// Builds one entry per reward row with its full number of pieces, and hands the list to
// `loadOrCreate` as the starting value. It runs in `onEnable`, so the allowances are there before
// `onStart`.
void LevelManger::InitEquipMent() {
    std::vector<EquipMentInfo> untouched;
    for (const CfgLevelReward& row : CfgLevelReward::rows())
        untouched.push_back({row.chapter_id, row.equipment_times});
    equipMentInfos = loadOrCreate(kEquipAllowanceKey, std::move(untouched));
}

void LevelManger::onStart() {
    AudioManager::Instance().Init();
    SoundManage::PlayFightMusic();
    EventMgr::AddListener(EventTypes::EnterLv, this, &LevelManger::OnEnterLv);
    EventMgr::AddListener(EventTypes::ExitLv, this, &LevelManger::OnExitLv);
    EventMgr::AddListener(EventTypes::ExitFight, this, &LevelManger::OnExitFightScene);

    // A chapter of 0 or less counts as 1. Every run starts at level 1, whatever progress is
    // stored.
    curChapter = std::max(MyGameMgr::Instance().choosechapter, 1);
    // This loads the waves but spawns nothing; the first monsters come with `OnEnterLv`. It goes
    // first because it sets `curLevel`, which the lines below pass on.
    beginLevel(1);
    MonsterSpawner::AddMonsterToPool(curChapter, curLevel);
    // The map has to be loaded before the height, the look and the triggers are asked for; without
    // it `GetSkyBoxMatIdx` throws.
    MapMgr::instance->Init(curChapter, curLevel);
    LivingItem::curMapPosY = MapMgr::instance->GetFirstLevelHeight();
    applyChapterLook();

    InitPlayer();
    camera().follow(player());
    isBornEffing = true;
    // The hero stands for half a second with `isBornEffing` set before he walks to the entrance.
    // No callback is passed, as nothing has to follow this walk here.
    after(kEntranceSeconds, [this] {
        isBornEffing = false;
        PlayerGoNextPlace(MapMgr::instance->GetTrigEnterLvTsf(curLevel));
    });
    InitUI();
}

void LevelManger::applyChapterLook() {
    // The scene has a profile of the camera for each look.
    const int look = MapMgr::instance->GetSkyBoxMatIdx(int(effCmeProfiles.size()));
    // Looks count from 1 and the profiles from 0, so look 3 takes `effCmeProfiles[2]`.
    effCamera->profile = effCmeProfiles[size_t(look - 1)];
    Stage::get().lighting().sky = ResManager::LoadMaterial(MapMgr::instance->GetSkyBoxMatName());
}

void LevelManger::InitPlayer() {
    LoadTufka();
    ultimate.reset();
}

void LevelManger::LoadTufka() {
    Node& hero = instantiate(requirePrefab(ResManager::LoadCharactorPfb("tufka")), &node());
    hero.setPosition(playerDefaultPos);
    hero.add<PlayerShadowCtrl>();
    tkItem = hero.require<TufkaItem>();
    tkItem->lveAtkTotTm = timeToLeaveAttack;
    tkItem->SetConfigData(playerSprintTm, playerSprintDis);

    // The bar hangs on the UI canvas and not under the hero, so it doesn't follow him by itself
    // and has to be stepped through `addHpView`.
    Node& bar = instantiate(requirePrefab(ResManager::LoadUIPrefab("LiveHpBar")), &UILevelMgr::instance->uiCanvas());
    addHpView(tkItem->InitHpUI(bar, false));
    GroundEffManage::Instance().PlayGroundEff("hrBornEff", hero.position());
}

void LevelManger::InitUI() {
    FightPanel_UICtrl& hud = UIManager::Show<FightPanel_UICtrl>();
    hud.SetCurMaxLevel(MapMgr::GetCurMaxLevel(curChapter));
    hud.SetCheckPointText(curLevel);
    InitDoorEff();
    // The HUD must be up by now, because `SelectBuffDeal` pauses the game and the pause writes to
    // `FightPanel_UICtrl::instance`.
    if (MyGameMgr::Instance().talentUpItem.startchooseskill > 0)
        SelectBuffDeal();
}

// It also runs while the fight is paused: the creatures look at the flag themselves.
void LevelManger::onPhysicsStep() {
    UpdateHpView();
    camera().UpdateCameraPos();
    waves.UpdateBossFlowTm();
    HouziBombManage::Instance().Update();
    DropFlyHelp::Instance().Update();
    obeyStick();
    CorrectCloseMonsPos();
}

void LevelManger::addHpView(HpViewHelp& view) {
    // Bars that are gone leave empty references behind. Dropping them on each add keeps the list
    // from growing with every monster; until then `UpdateHpView` skips them.
    std::erase(monsHpViewList, Ref<HpViewHelp>());
    monsHpViewList.emplace_back(view);
}

void LevelManger::UpdateHpView() {
    for (const Ref<HpViewHelp>& view : monsHpViewList)
        if (view)
            view->Update();
}

// Throws `MissingRow` instead of returning null, so a gap in the table shows up in `beginLevel`,
// before any wave is loaded from it.
const CfgLevel& LevelManger::GetCurLevelConfig() const {
    const CfgLevel* row = CfgLevel::of(curChapter, curLevel);
    if (!row)
        throw MissingRow(fmt::format("{}: no row for level {} of chapter {}",
                                     GameCfgDataBase::fileOf(CfgLevel::GetFilePath()), curLevel, curChapter));
    return *row;
}

// Counts the levels after the current one: in a chapter of 10, level 4 gives 6 and level 10 gives
// 0, which is what `isLastLevel` tests.
int LevelManger::GetLeftLevel() const {
    return MapMgr::GetCurMaxLevel(curChapter) - curLevel;
}

float LevelManger::GetCommonCfgVal(CommonId id) {
    return CfgCommon::number(id);
}

float LevelManger::GetMonsPropAddVal(Prop type) const {
    return type == Prop::Life ? curCfgLevel().life_up : curCfgLevel().att_up;
}

BuffIds LevelManger::combid() const {
    return RandomSkillList::instance->combid;
}

void LevelManger::SaveEquiptimes() const {
    SaveStore::get().save(kEquipAllowanceKey, equipMentInfos);
}

// Adds to what earlier draws have left in `equipDatas`. The chapter's allowance in
// `equipMentInfos` is not lowered here.
void LevelManger::SaveFallingEquipment(int equipment_dropId, int grenEquipCount) {
    const auto drawn = GoodsCenterManager::Instance().grenRandomEquipCfg(equipment_dropId, grenEquipCount, 0, false);
    equipDatas.insert(equipDatas.end(), drawn.begin(), drawn.end());
}

void LevelManger::SetGamePauseState(bool flag) {
    Debugger::Log("SetGamePauseState..{}", flag);
    if (flag) {
        // Written on pausing and not on resuming, so that `AgainGame` below receives the moment
        // the pause began.
        startstop = WallClock::get().local();
        FightPanel_UICtrl::instance->begintime = false;
        UILevelMgr::instance->SetFullEffVis(false);
    } else {
        FightPanel_UICtrl::instance->AgainGame(startstop);
        JudgeFullEgyShowEff();
    }
    // After a pause in the middle of the ultimate its camera comes back; at other times it stays
    // off.
    camera().SetUpCameraActive(!flag && IsPlayerCriing());
    isPaused = flag;
    // The path follower keeps a pause state of its own, so it has to be told separately from
    // `isPaused`.
    tkItem->GetPathFollower().SetPausedState(flag);
}

// Pauses and opens the panel, no more. The game stands still until something calls
// `SetGamePauseState(false)`.
void LevelManger::SelectBuffDeal() {
    SetGamePauseState(true);
    UIManager::ShowUI(UIPanelNames::RandomSkillPanel);
}

// A blow that was under way can fell the hero during a pause, and the revive would end that pause behind its panel.
void LevelManger::OfferRevive() {
    for (const char* panel : {UIPanelNames::StopPanel, UIPanelNames::Stop_2Panel, UIPanelNames::SkillInfoPanel})
        UIManager::HideUI(panel);
    SetGamePauseState(true);
    // `levelnum` gets the number of levels still ahead, not the number of the current one.
    UIManager::Show<ResurPanel_UICtrl>().levelnum = GetLeftLevel();
}

// Moves the tutorial on if `type` is the step it is waiting at. Type 3 is let through without
// effect, even when `guidecode` is 3.
void LevelManger::ShowNovGuide(int type) {
    constexpr int kStageWithoutStep = 3;
    if (Tutorial::current() && type != kStageWithoutStep && type == MyGameMgr::Instance().guidecode)
        Tutorial::current()->OnBtnEvent();
}

bool LevelManger::IsHandMonster(int monsId) {
    return std::ranges::count(NamedRows::kBareHandMonkeys, monsId) > 0;
}

void LevelManger::RemoveArmyTsf(ArmyItem& monster) {
    // The monster leaves the list before the waves hear of it, because `FinalWaveStart` refuses to
    // end the level while `armyItems` still holds one.
    std::erase(armyItems, &monster);
    ++curKillMonsCt;
    FightPanel_UICtrl::instance->UpdateDoublehit();
    // Drops are indexed by the distance from `Rank::Normal`: that rank gives 0, the next one 1.
    const int dropIndex = int(monster.liveType) - int(ArmyItem::Rank::Normal);
    DropFlyHelp::Instance().DropItemDeal(curChapter, dropIndex, monster.position());
    waves.onMonsterRemoved(monster);
}

// The node is hidden and not destroyed, so pointers to it stay valid and it can be shown again.
void LevelManger::DespawnMonsterToPool(ArmyItem& monster) {
    monster.node().hide();
}

void LevelManger::OnSkillBtnClick() {
    if (isGoSettle)
        return;
    // The tutorial hears of the click even if the check below then refuses the ultimate.
    if (Tutorial::current())
        Tutorial::current()->OnBtnOut();
    if (!isGoNexting && !IsPlayerCriing() && !tkItem->isAtking && !tkItem->IsSprinting() && !tkItem->isDead)
        ultimate.unleash();
}

void LevelManger::JudgeFullEgyShowEff() {
    UILevelMgr::instance->JudgeFullEgyShowEff();
}

void LevelManger::MainCameraMoveClose(CloseUp type, float seconds) {
    if (type == CloseUp::Begin) {
        isSlowCme = true;
        camera().moveClose(seconds);
    } else {
        // The flag goes up as soon as the camera starts to close in, but comes down only when it
        // is all the way back.
        camera().moveBack(seconds, [this] { isSlowCme = false; });
    }
}

Vec3 LevelManger::toHudPoint(Vec3 worldPoint) const {
    return Util::WorldPointToUILocalPoint(worldPoint, UILevelMgr::instance->uiCanvas());
}
