// What a run pays, and the paying of it.

#include "level/panels/FinishPanel_UICtrl.h"

#include "config/NamedRows.h"
#include "config/Saturated.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/LevelTables.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/LevelManger.h"
#include "level/Reports.h"
#include "profile/MyGameMgr.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr float kSecondsBeforeTitle = 1, kCoverAlpha = 0.96f;
constexpr int kTestPieces = 2;

/// The steps of a new player's first two chapters are reported: "GetReward01".
void reportEarlyStep(std::string_view step) {
    // The chapter is read anew at each call, and `winChapter` can raise it between two steps. Any
    // chapter but 1 and 2 reports nothing.
    const int chapter = MyGameMgr::Instance().presentchapter;
    if (chapter == 1 || chapter == 2)
        report(AnalysisEventIdList::NewUserBehavior, fmt::format("{}{:02}", step, chapter));
}

/// As evenly as they go; what is left over falls to the first kinds.
void shareOut(int scrolls, ScrollList& list) {
    constexpr int kKinds = ItemId::kScrolls.size();
    // With 4 kinds, 10 scrolls would be shared as 3, 3, 2, 2. A kind whose share is 0 is skipped
    // by `ScrollList::add`.
    for (int kind = 0; kind < kKinds; ++kind)
        list.add(ItemId::kScrolls[size_t(kind)], scrolls / kKinds + (kind < scrolls % kKinds ? 1 : 0));
}

}  // namespace

void FinishPanel_UICtrl::onStart() {
    reportEarlyStep("EnterReward");
    report(AnalysisEventIdList::DoubleLv, "DoubleLvShow");
    // The order of the steps is fixed: the tiles need the gathered rewards, `DoubleAwardInfo`
    // prints `consume`, and `fitBoardToTiles` counts the finished tiles.
    gatherRewards();
    consume = CfgCommon::whole(CommonId::ConsumePower);

    DoubleAwardInfo();
    InstEquipAward();
    InitResourceAward();
    fitBoardToTiles();
    // Slowly, so that the last drops are seen flying to the hero.
    node().at<Image>("CloseBtn").fadeTo(kCoverAlpha, kSecondsBeforeTitle).ease(Ease::InQuad);
    // The title waits until the cover has finished fading.
    after(kSecondsBeforeTitle, [this] { ShowPanel(); });

    node().at<Button>("DoubleBtn").clicked.connect(this, &FinishPanel_UICtrl::OnDouble);
    // The viewport needs its own connection beside the cover, so that a tap on the list of rewards
    // leaves the panel as well.
    for (const char* anywhere : {"CloseBtn", kViewport})
        node().at<Button>(anywhere).clicked.connect(this, &FinishPanel_UICtrl::OnReturnMain);
}

void FinishPanel_UICtrl::gatherRewards() {
    const LevelAwardDown& loot = LevelAwardDown::Instance();
    // The panel works on copies. What `winChapter` adds to them leaves the run's totals as they
    // were, which is why the difference logged below is the chapter's base pay.
    equipData = loot.equipDatas;
    scrolllist = loot.scrolllist;
    moneyaward = loot.moneycount;
    bookaward = loot.bookcount;

    Debugger::Log("iswin: {}", iswin);
    // A test run puts two random pieces in place of the dropped ones, and skips `winChapter` even
    // if `iswin` is set.
    if (istest) {
        equipData.resize(kTestPieces);
        std::ranges::generate(equipData,
                              [] { return &CfgEquipments::byId(randomRange(1, NamedRows::kLastTestPiece + 1)); });
    } else if (iswin) {
        winChapter(LevelManger::instance->curChapter);
    }
    Debugger::Log("equipid： {}", equipData.size());
    Debugger::Log("moneyaward1: {}", moneyaward - loot.moneycount);
    Debugger::Log("LevelAwardDown.Instance.moneycount: {}", loot.moneycount);
    Debugger::Log("moneyaward2: {}", moneyaward);
    Debugger::Log("bookaward: {}", bookaward);
    Debugger::Log("scrollaward: {}", scrolllist.total());
}

void FinishPanel_UICtrl::winChapter(int chapter) {
    MyGameMgr& game = MyGameMgr::Instance();
    // Progress and the achievement count only when a chapter beyond the recorded one is won. The
    // base pay below is added for every win, a repeated one too.
    if (game.presentchapter < chapter) {
        game.presentchapter = chapter;
        SaveStore::get().save(KeyType::presentchapter, chapter);
        GoodsCenterManager::Instance().addAchieveActivity(TaskType::PassChapter);
    }
    // Without a row for the chapter, the win pays only what was dropped.
    if (const CfgLevelReward* base = CfgLevelReward::find(&CfgLevelReward::chapter_id, chapter)) {
        moneyaward = Saturated::sum(moneyaward, base->coin);
        bookaward = Saturated::sum(bookaward, base->book);
        Debugger::Log("bookaward/*/*/*/: {}", base->book);
        shareOut(base->scroll, scrolllist);
    }
}

void FinishPanel_UICtrl::OnDouble() {
    SoundManage::PlayButtonSound();
    const VideoReport reportStep = reportAs(AnalysisEventIdList::DoubleLv, "DoubleLv");
    MyGameMgr& game = MyGameMgr::Instance();
    // The refusals are tried in turn, and the first that fits ends the click. An accepted click
    // returns from the last branch, so it never reaches the report at the end.
    if (game.awardtime <= 0)
        game.ShowWhiteHint("次数不足", node().name);
    else if (tiles.empty())
        Debugger::Log("无获取装备");
    else if (!ObjectExtension::isPowerEnough(consume))
        Debugger::Log("体力不足");
    else
        return offerVideo(*this, {.report = reportStep, .onReward = [this] { grantDouble(); }});
    reportStep(VideoStep::Requested);  // a refused click counts as a request, too
}

void FinishPanel_UICtrl::grantDouble() {
    // The video's reward arrives later, through a callback. If the run has been paid by then,
    // nothing more is charged or granted.
    if (granted)
        return;
    MyGameMgr& game = MyGameMgr::Instance();
    // The price is taken off before `GetAward` runs, because that calls `SaveUser` and then marks
    // nothing further for payment here.
    game.userItemInfo.userpower -= consume;
    ObjectExtension::SubPowerForUpdateTime();
    // The decrement comes before the save, so a count of 3 is stored as 2.
    SaveStore::get().save(KeyType::awardtime, --game.awardtime);
    Debugger::Log("awardtime--------------: {}", game.awardtime);
    GetAward(true);
    showDoubled();
}

void FinishPanel_UICtrl::GetAward(bool isdouble) {
    // This flag is what keeps a run from being paid twice: `grantDouble` and `OnReturnMain` both
    // check it before they call.
    granted = true;
    const int times = isdouble ? 2 : 1;
    MyGameMgr& game = MyGameMgr::Instance();
    // Doubling and adding are both capped: 600 coins doubled add 1200, and a sum too large stays
    // at the limit.
    game.userItemInfo.usermoney = Saturated::sum(game.userItemInfo.usermoney, Saturated::product(moneyaward, times));
    game.SaveUser();

    GoodsCenterManager& goods = GoodsCenterManager::Instance();
    if (bookaward != 0)
        goods.AddOrUpdateItem(ItemData(ItemId::TalentBook, Saturated::product(bookaward, times)));
    // The sorted copy hands the scrolls over by id, whatever order they dropped in.
    auto inTableOrder = scrolllist.entries();
    std::ranges::sort(inTableOrder, {}, &ScrollList::Entry::itemId);
    for (const ScrollList::Entry& kind : inTableOrder) {
        Debugger::Log("item.id------------------: {}", kind.itemId);
        const int count = Saturated::product(kind.count, times);
        Debugger::Log("scrolllist[key] * data------------: {}", count);
        goods.AddOrUpdateItem(ItemData(kind.itemId, count));
    }
    reportEarlyStep("GetReward");
    // Pieces carry no count, so a double adds the whole list a second time: 2 pieces become 4.
    for (int i = 0; i < times; ++i)
        ObjectExtension::addEquips(ObjectExtension::addEquipsToEquidData(equipData));
}

void FinishPanel_UICtrl::OnReturnMain() {
    // Reading the flag also clears it, so a second tap while the next scene loads does nothing.
    if (!std::exchange(isplayover, false))
        return Debugger::Log("动画未播放完成，无法点击");
    Debugger::Log("退出主界面");
    reportEarlyStep("BackMain");
    // The fade has no end of its own and has to be stopped before the scene with its text is left.
    blinking.kill();
    // A run that was doubled has been paid already; otherwise the single reward is paid only now,
    // on leaving.
    if (!granted)
        GetAward(false);
    SoundManage::PlayButtonSound();
    SceneLoadManager::LoadNextScene("Main", SoundManage::PlayMainMusic);
}
