/*
 * Brings the game up in two stages and then serves the loaded profile. Creation registers the
 * bridge and reads some config tables ahead; the start loads the saved values, then sets up the
 * tutorial overlay and the sparkle pool, and loads the bag last. After that each frame watches for
 * the tutorial's swipe and the storage notice, while other code asks for characters, levels,
 * purchase analytics and vibration.
 */
#include "profile/MyGameMgr.h"

#include "config/tables/CreatureTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/LevelTables.h"
#include "config/tables/RewardTables.h"
#include "core/Tutorial.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "core/pools/PoolManager.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Pointer.h"
#include "platform/AnalysisEventIdList.h"
#include "platform/UnityCallJavaMgr.h"
#include "profile/DataManage.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr float kGuideSwipeLength = 250;
constexpr int kMirroredChapters = 20;
constexpr int kVibrationMilliseconds = 30;

/// By `BuyType`, then by `VideoStep`.
constexpr std::array<std::array<const char*, 3>, 6> kBuyValues = {{
    {"EnergyAdRequest", "EnergyTimes", "EnergyAdShow"},
    {"CoinAdRequest", "CoinTimes", "CoinAdShow"},
    {"YuAdRequest", "YuTimes", "YuyAdShow"},
    {"ScrollAdRequest", "ScrollTimes", "ScrollAdShow"},
    {"EquipAdRequest", "EquipTimes", "EquipAdShow"},
    {"TalentAdRequest", "TalentTimes", "TalentAdShow"},
}};

}  // namespace

void MyGameMgr::describe(Fields& fields) {
    GameManager::describe(fields);
    fields("isguide", isguide)("isFly", isFly)("imposechapter", imposechapter)("flyEffPfb", flyEffPfb);
}

void MyGameMgr::onCreate() {
    GameManager::onCreate();
    if (isDuplicate())
        return setEnabled(false);  // it must not load and count a second time before it is gone
    // Comes after the duplicate check, so that a second instance does not take over as the
    // bridge's client.
    BridgeClient::becomeCurrent();
    node().add<UnityCallJavaMgr>();
    InitGameCfgs();
}

// The loader keeps what it has read, so the readers of these tables need no copies from here.
void MyGameMgr::InitGameCfgs() {
    CfgShopChest::rows();
    CfgTalentUpgrade::rows();
    CfgLevelReward::rows();
    CfgItems::rows();
}

void MyGameMgr::onStart() {
    InitSet();
    SoundManage::PlayMainMusic();
    InitUserInfo();
    UnityCallJavaMgr::Instance().UpdateServerTime();
    InitChapters();
    InitRole();
    InitTalentUp();
    LoadTalent();
    LoadRole();
    InitGuide();
    InitTalentExpend();
    InitShopAddTimes();
    InitAwardTimes();
    // Covers the values loaded above; the bag is still to come, so `isProfileLoaded` says nothing
    // about it.
    profileLoaded = true;

    startTutorialOverlay();
    flyEffPool = GameDevTools::PoolManager::GetPoolSafe(flyEffPfb, 0, 0, 1);
    if (isFly)
        grantDeveloperRiches();
    start(WaitGetTime());
    GoodsCenterManager::Instance().load();
    // Follows `load`, so that the login is counted on the loaded bag.
    GoodsCenterManager::Instance().addDayTask(TaskType::LoginGame);
}

void MyGameMgr::onFrame() {
    watchForGuideSwipe();
    showStorageNotice();
}

bool MyGameMgr::initCheckOverDay() {
    return GoodsCenterManager::Instance().initCheckOverDay();
}

void MyGameMgr::startTutorialOverlay() {
    guideMask = Scene::get().find("GuideMaskCanvas");
    if (guideMask)
        guideMask->require<Tutorial>().Init();
}

void MyGameMgr::watchForGuideSwipe() {
    const Pointer& pointer = Pointer::get();
    // Noted even while no swipe is awaited: a finger that is already down then must not count from an older touch.
    if (pointer.wentDown())
        vc = pointer.position();

    Tutorial* tutorial = Tutorial::current();
    if (!tutorial || !tutorial->ispoint || !pointer.isDown())
        return;
    // Measured from where the finger went down, in any direction: (100, 100) to (280, 340) is 300,
    // which is enough. Clearing `ispoint` makes the swipe count once.
    if (const float length = glm::distance(vc, pointer.position()); length > kGuideSwipeLength) {
        tutorial->ispoint = false;
        Debugger::Log("vc2.magnitude: {}", length);
        tutorial->isguide_2 = true;
    }
}

void MyGameMgr::SaveUser() {
    SaveStore::get().save(KeyType::userItemInfo, userItemInfo);
}

void MyGameMgr::AddRole(const std::string& rolename) {
    if (findRole(rolename))
        return;
    const CfgCharacters* character = CfgCharacters::find(&CfgCharacters::show_model, rolename);
    // Thrown before the list is touched, so an unknown name leaves the owned characters as they
    // were.
    if (!character)
        throw MissingRow(fmt::format("{}: no this config (CfgCharacters has no row whose show_model is {})",
                                     GameCfgDataBase::fileOf(CfgCharacters::GetFilePath()), rolename));
    // Growing the vector can move its elements, so a pointer from an earlier `findRole` must not
    // be kept across this.
    roleInfos.push_back({.RoleId = character->id, .Rolename = rolename});
    SaveStore::get().save(KeyType::roleInfo, roleInfos);
}

RoleInfo* MyGameMgr::findRole(std::string_view rolename) {
    const auto found = std::ranges::find(roleInfos, rolename, &RoleInfo::Rolename);
    return found == roleInfos.end() ? nullptr : &*found;
}

int MyGameMgr::FightRoleName() const {
    const CfgCharacters* character = CfgCharacters::find(&CfgCharacters::show_model, Fightrolename);
    return character ? character->id : -1;
}

void MyGameMgr::UpdateLevel() {
    // Takes the higher of both levels, so none is lowered: 7 here and 4 in `DataManage` stay 7. A
    // chapter absent from `Gamelevel` is added.
    for (int chapter = 1; chapter <= kMirroredChapters; ++chapter)
        Gamelevel[chapter] = std::max(Gamelevel[chapter], DataManage::Instance().GetCurChapterLevel(chapter));
    SaveStore::get().save(KeyType::Gamelevel, Gamelevel);
}

int MyGameMgr::GetMaxLevel(int thischapter) const {
    return Gamelevel.contains(thischapter) ? Gamelevel.at(thischapter) : 0;
}

void MyGameMgr::AnalysisBuyEvent(BuyType buyType, int code) {
    // The cast turns a negative value into a huge one, so this one comparison rejects both ends.
    if (std::size_t(buyType) >= kBuyValues.size())
        return;
    const auto& values = kBuyValues[std::size_t(buyType)];
    // Codes count from 1 and the array from 0: `Jewel` with code 2 reports "YuTimes". A code
    // outside 1 to 3 still sends the event, with an empty value.
    const bool isStep = code >= 1 && code <= std::ssize(values);
    UnityCallJavaMgr::Instance().AnalysisReportEvent(AnalysisEventIdList::Buy, isStep ? values[code - 1] : "");
}

VideoReport MyGameMgr::buyReport(BuyType buyType) {
    // Relies on the numbers of `VideoStep` being the codes that `AnalysisBuyEvent` takes;
    // renumbering the enum would mix up the reported values.
    return [buyType](VideoStep step) { AnalysisBuyEvent(buyType, int(step)); };
}

void MyGameMgr::ShowVibrate() const {
    if (ShakeSwitch)
        UnityCallJavaMgr::Instance().ShowVibrate(kVibrationMilliseconds);
}

bool MyGameMgr::UIAdaptive_HarmonyosDevice(float& abnormalHeight) {
    abnormalHeight = 0;  // the game's screen is letterboxed, so all of it is safe
    return UnityCallJavaMgr::Instance().GetIsHarmoneyOS();
}

Node& MyGameMgr::GetFlyEffByPool() {
    // The pool is made in `onStart`, so this must not be called earlier.
    return *flyEffPool->Get();
}
