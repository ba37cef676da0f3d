// Which step is shown, what ends it, and the stage that follows.

#include "combat/Fight.h"
#include "config/tables/GeneralTables.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Ui.h"
#include "guide/GuideMaskManager.h"
#include "platform/UnityCallJavaMgr.h"
#include "profile/KeyType.h"

using namespace engine;

namespace {

/// Keeps the drag that was steering the hero when the lesson appeared from counting as its swipe.
constexpr float kSwipeArmingSeconds = 0.5f;

/// Each name tells what the player had just done on reaching the stage.
const std::map<int, const char*> kAnalyticsNames = {
    {2, "FinishAtt"},    {3, "FinishDash"},   {4, "FinishCri"},    {5, "FinEquip01"},   {6, "FinEquip02"},
    {7, "FinEquip03"},   {10, "FinEquip04"},  {11, "FinEquip05"},  {12, "FinEquip06"},  {13, "FinEquip07"},
    {14, "FinTalent01"}, {15, "FinTalent02"}, {16, "FinTalent03"}, {17, "FinTalent04"},
};

int& currentStage() {
    return GameSwitches::get().guidecode;
}

// Resuming a fight that is running would stretch its combo clock.
void setFightPaused(bool paused) {
    if (Fight* fight = Fight::find(); fight && fight->isPaused != paused)
        fight->SetGamePauseState(paused);
}

}  // namespace

void GuideMaskManager::OnBtnEvent() {
    Close();
    const CfgZGuideMask* step = guideMask ? guideMask : CfgZGuideMask::find(currentStage());
    if (!step)
        return;
    guideMask = CfgZGuideMask::find(step->nextid);

    Ui::get().settle();  // the target may have been made in this very frame
    const Node* target = targetOf(*step);
    if (!target)
        return;
    setFightPaused(step->isstop == 1);
    if (currentStage() == GuideStage::Roll && !arming.pending())
        arming = after(kSwipeArmingSeconds, [this] { WaitSecongs(); });
    NoviceGuide(*target, *step);
}

Node* GuideMaskManager::targetOf(const CfgZGuideMask& step) const {
    if (step.islight == 0)
        return outobj.get();
    Node* named = step.islight == 1 ? Scene::get().find(step.name) : nullptr;
    return named && named->hasRect() ? named : nullptr;
}

void GuideMaskManager::OnBtnOut() {
    const bool isRollLesson = currentStage() == GuideStage::Roll;
    if (isRollLesson && !isguide_2)
        return;
    AddAnalysis(currentStage());
    Close();
    arming.cancel();
    ispoint = isguide_2 = false;

    if (isRollLesson) {
        if (Fight* fight = Fight::find())
            fight->OnPlayerPrint();
        GuideCodeAdd();
    }
    if (guideMask)
        return;
    if (currentStage() <= GuideStage::Ultimate)
        GuideCodeAdd();
    setFightPaused(false);
}

void GuideMaskManager::GuideCodeAdd() {
    SaveStore::get().save(KeyType::guidecode, ++currentStage());
}

void GuideMaskManager::AddAnalysis(int stage) {
    if (const auto name = kAnalyticsNames.find(stage); name != kAnalyticsNames.end())
        UnityCallJavaMgr::Instance().AnalysisReportEvent(AnalysisEventIdList::NewUserBehavior, name->second);
}

void GuideMaskManager::advanceAndReport() {
    GuideCodeAdd();
    AddAnalysis(currentStage());
}

void GuideMaskManager::showAfter(float seconds, Node& blocker, Callback then) {
    blocker.show();
    // The blocker owns the wait, which so ends with its screen.
    Sequence(blocker).wait(seconds).call([this, &blocker, then = std::move(then)] {
        blocker.hide();
        OnBtnEvent();
        if (then)
            then();
    });
}
