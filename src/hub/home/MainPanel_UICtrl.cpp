// The chapter in view, and the start of a run.

#include "hub/home/MainPanel_UICtrl.h"

#include "config/tables/GeneralTables.h"
#include "config/tables/LevelTables.h"
#include "core/audio/SoundManage.h"
#include "core/events/EventMgr.h"
#include "core/log/Debugger.h"
#include "core/ui/UIManager.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "guide/GuideMaskManager.h"
#include "hub/MainMgr.h"
#include "hub/SafeArea.h"
#include "hub/home/ChapterAward.h"
#include "hub/home/ChapterStrip.h"
#include "level/drops/LevelAwardDown.h"
#include "profile/DataManage.h"
#include "profile/ObjectExtension.h"
#include "profile/Shorthands.h"

using namespace engine;

namespace {

constexpr float kPromptDelay = 1.2f;
constexpr float kIdleArrowAlpha = 0.3f;  // with no chapter on its side

// Gives 0 for a chapter that the table doesn't have, such as the page after the last.
int levelsOf(int chapter) {
    return int(std::ranges::count(CfgLevel::rows(), chapter, &CfgLevel::chapter_id));
}

bool isCleared(int chapter) {
    // Without the first test a chapter with no levels would count as cleared, since 0 >= 0.
    return levelsOf(chapter) > 0 && game().GetMaxLevel(chapter) >= levelsOf(chapter);
}

int energyPerRun() {
    return CfgCommon::whole(CommonId::ConsumePower);
}

void saveStage() {
    SaveStore::get().save(KeyType::guidecode, game().guidecode);
}

// Call it only once all refusals are behind: it takes the energy and counts the tasks. StartGame
// goes out last, when the award store is reset and the cost is booked.
void beginRun() {
    LevelAwardDown::Instance().InitAward();
    ObjectExtension::addOrSubPower(-energyPerRun());
    goods().addDayTask(TaskType::EnterFightChapter);
    goods().countDeed(TaskType::ConsumePower);
    EventMgr::DispatchEvent(EventTypes::StartGame);
}

}  // namespace

void MainPanel_UICtrl::onCreate() {
    instance = this;
    mainbg = node().at<ChapterStrip>("ChapterBg");
    GuideMask = node().at("GuideMask");
    // The idle clock is loaded in this early step because onLateFrame compares against it.
    keepBelowSystemBar(node(), {"Left", "Right"});
    InitOnHookTime();
}

void MainPanel_UICtrl::onEnable() {
    GuideMask->hide();
    node().at("BtnStartGame/BtnStartFinger").setActive(game().guidecode == GuideStage::StartLastRun);
}

void MainPanel_UICtrl::onStart() {
    Init();
    InitEvents();
    promptForStart();
}

void MainPanel_UICtrl::onLateFrame() {
    // Asked on each frame, as the red point depends on time passing and no event announces that.
    onRefreshOnHookNotice();
    const Ref<GuideMaskManager>& guide = GuideMaskManager::instance;
    node().at("AwardTitle").setActive(!guide || !guide->isShown());  // the tutorial's advice takes its place
}

// UpdateLevel has to run before the progress is read, and the strip has to be open before
// UpdatechapInfo asks it for its chapter.
void MainPanel_UICtrl::Init() {
    game().UpdateLevel();
    thischapter = game().presentchapter;
    // With presentchapter 2 and all levels of chapter 3 done, thischapter becomes 3, so chapter 4
    // is the one to play.
    if (isCleared(thischapter + 1))
        ++thischapter;

    const int maxchapter = GetMaxChapter();
    // With 2 of 5 chapters finished it opens on 3 and locks those above 3. With all 5 finished it
    // opens on 6, the page that announces more to come. isFly unlocks everything up to that page.
    mainbg->open(std::min(thischapter, maxchapter) + 1, maxchapter, game().isFly ? maxchapter + 1 : thischapter + 1);
    UpdatechapInfo();
    node().at<Text>("BtnStartGame/Cost/Text").setText(fmt::format("x{}", energyPerRun()));
    node().at<ChapterAward>("AwardTitle").Init();
}

void MainPanel_UICtrl::InitEvents() {
    // Both arrows differ only in the method they call on the strip, which itself ignores a press
    // with no chapter on that side.
    const auto wireArrow = [this](const char* arrow, void (ChapterStrip::*turn)()) {
        node().at<Button>(arrow).clicked.connect(*this, [this, turn] {
            SoundManage::PlayButtonSound();
            std::invoke(turn, *mainbg);
        });
    };
    wireArrow("ToleftBtn", &ChapterStrip::OnLeft);
    wireArrow("ToRightBtn", &ChapterStrip::OnRight);
    // Sent after the strip has changed its chapter, so the texts are read for the new one.
    mainbg->turned.connect(this, &MainPanel_UICtrl::UpdatechapInfo);
    node().at<Button>("BtnStartGame").clicked.connect(this, &MainPanel_UICtrl::OnStartGame);
    wireEntries();
}

int MainPanel_UICtrl::GetMaxChapter() {
    // Also stores the number in DataManage. It relies on the last row of the table belonging to
    // the highest chapter.
    return DataManage::Instance().maxChapter = CfgLevel::rows().back().chapter_id;
}

void MainPanel_UICtrl::UpdatechapInfo() {
    const int chapter = mainbg->chapter();
    const CfgLevel* firstLevel = CfgLevel::find(&CfgLevel::chapter_id, chapter);
    node().at<Text>("Chapter/ChapterText").setText(fmt::format("第{}章", chapter));
    node().at<Text>("Chapter/ChapterName").setText(firstLevel ? firstLevel->name : "敬请期待！");
    node().at<Text>("Chapter/Peogress").setText(progressOf(chapter));
    node().at<GroupAlpha>("ToleftBtn").alpha = mainbg->hasPrevious() ? 1 : kIdleArrowAlpha;
    node().at<GroupAlpha>("ToRightBtn").alpha = mainbg->hasNext() ? 1 : kIdleArrowAlpha;
}

// Blank for a locked chapter and for one without levels, so the page after the last shows no
// count.
std::string MainPanel_UICtrl::progressOf(int chapter) const {
    if (levelsOf(chapter) == 0 || !isUnlocked(chapter))
        return "";
    if (isCleared(chapter))
        return "已通关";
    return fmt::format("进度<color=#6BD85A>{}/{}</color>", game().GetMaxLevel(chapter), levelsOf(chapter));
}

// With 2 chapters finished, chapter 3 is open and 4 is not, unless isFly is set.
bool MainPanel_UICtrl::isUnlocked(int chapter) const {
    return chapter <= thischapter + 1 || game().isFly;
}

// Checks energy, then the lock, then whether the chapter is open, and stops at the first that
// fails. No energy is taken before beginRun. In test mode the energy check is skipped, though
// beginRun still subtracts the cost.
void MainPanel_UICtrl::OnStartGame() {
    passTutorialStart();
    if (!MainMgr::Instance->istest) {
        // Written on both outcomes, so a later press with enough energy clears the mark of an
        // earlier failure.
        ispowerdefi = !ObjectExtension::isPowerEnough(energyPerRun());
        if (ispowerdefi) {
            UIManager::ShowUI(UIPanelNames::PowerPanel);
            return;
        }
    }

    const int chapter = mainbg->chapter();
    if (!isUnlocked(chapter)) {
        Debugger::LogError("当前章节未解锁");
        return game().ShowWhiteHint("当前章节未解锁");
    }
    // Stored before the last check, so it also changes when the chapter turns out not to be open
    // yet.
    game().choosechapter = chapter;
    SoundManage::PlayButtonSound();
    if (chapter >= game().imposechapter || levelsOf(chapter) == 0)
        return game().ShowWhiteHint("当前章节未开放");
    beginRun();
}

// For a player who is back here with the first chapter unfinished, the stage is switched to a
// retry stage. passTutorialStart turns it back on the next start: RetryFirstFight to Attack,
// RetryFirstChapter to OpenEquipment.
void MainPanel_UICtrl::promptForStart() {
    // A reference: assigning to it changes the game's own stage, which saveStage later writes out.
    int& stage = game().guidecode;
    const bool leftFirstChapter = game().presentchapter == 0 && stage <= GuideStage::OpenEquipment;
    if (leftFirstChapter)
        stage = stage == GuideStage::OpenEquipment ? GuideStage::RetryFirstChapter : GuideStage::RetryFirstFight;
    if (leftFirstChapter || stage == GuideStage::StartSecondRun)
        GuideMaskManager::instance->showAfter(kPromptDelay, *GuideMask, saveStage);
}

// The stage moves on even if the run is then refused.
void MainPanel_UICtrl::passTutorialStart() {
    const Ref<GuideMaskManager>& guide = GuideMaskManager::instance;
    int& stage = game().guidecode;
    switch (stage) {
        case GuideStage::Attack:
        case GuideStage::OpenEquipment: break;
        case GuideStage::StartSecondRun: guide->advanceAndReport(); break;
        case GuideStage::StartLastRun:
            guide->advanceAndReport();
            // Set after advanceAndReport, so Finished stands whatever stage that call left behind.
            stage = GuideStage::Finished;
            break;
        case GuideStage::RetryFirstFight: stage = GuideStage::Attack; break;
        case GuideStage::RetryFirstChapter: stage = GuideStage::OpenEquipment; break;
        // Outside these stages a start neither saves the stage nor touches the guide.
        default: return;
    }
    saveStage();
    guide->Close();
}
