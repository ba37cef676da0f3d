/*
 * Draws the talents of the current storey and carries a press of the upgrade button through to a
 * learned level. The press picks the talent, the roulette plays its lights, and OnUpgrade then
 * raises the level, starts the popups, saves and redraws. A complete storey, or isFly, goes
 * straight to OnUpgrade. Once a roulette starts, ispoint refuses further presses until the upgrade
 * popup has floated off or finishStorey has run.
 */
#include "hub/talents/TalentPanel_UICtrl.h"

#include <numeric>

#include <fmt/format.h>

#include "config/ContentPaths.h"
#include "core/NumToChinese.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "guide/GuideMaskManager.h"
#include "hub/TopPanel_UICtrl.h"
#include "hub/talents/TalentTexts.h"
#include "profile/DamageManager.h"
#include "profile/MyGameMgr.h"
#include "profile/ObjectExtension.h"

using namespace engine;

namespace {

constexpr float kGuideDelay = 1.5f;

constexpr const char* kAllLearned = "天赋已全部满级";

constexpr const char* kLearnedBurst = "PaSys/Talent_TF_01";
constexpr const char* kLearnedGlow = "PaSys/Talent_TF_02";
constexpr const char* kHighlight = "PaSys/Talent_TF_03";

// Thirteen lights of 0.1 seconds take about 1.3 seconds; with six talents that is two full passes
// and one light more.
constexpr int kHighlights = 13;
constexpr float kHighlightSeconds = 0.1f;
constexpr float kPopupReach = 117;  // it floats from this far below the middle to as far above
constexpr float kPopupSeconds = 1, kPopupLayerSeconds = 2.1f;

TopPanel_UICtrl& topBar() {
    return *TopPanel_UICtrl::instance;
}

// Also vouches that the guide manager exists: callers use its instance without a check of their
// own once this is true.
bool tutorialAwaitsUpgrade() {
    return GuideMaskManager::instance && MyGameMgr::Instance().guidecode == GuideStage::RaiseTalent;
}

void advanceTutorial() {
    if (!tutorialAwaitsUpgrade())
        return;
    GuideMaskManager::instance->OnBtnEvent();
    GuideMaskManager::instance->advanceAndReport();
}

void showIcon(Image& image, const Talent& talent) {
    ObjectExtension::loadImage(image, fmt::format("{}{}{}", ContentPaths::kTalentPictures, talent.row.icon,
                                                  talent.level > 0 ? ContentPaths::kLitTalent : ""));
}

void fillPopup(const Node& popup, const Talent& talent, const TalentTexts& texts) {
    showIcon(popup.at<Image>("Icon"), talent);
    popup.at<Text>("TitleText").setText(texts.title);
    popup.at<Text>("NumText").setText(texts.level);
    popup.at<Text>("AttriText").setText(texts.value);
    popup.at<Text>("NextAttriText").setText(texts.next);
}

}  // namespace

void TalentPanel_UICtrl::onCreate() {
    roletalenticon = node().at("RoleTalentIcon");
    TalentInfoBg = node().at("TalentInfoBg");
    TalentInfoBg_ = node().at("TalentInfoBg_");
    upgradebtn = node().at("UpgradeBtn");
    GuideMask = node().at("GuideMask");

    // Handlers are bound to positions and not to talents, because the same icons serve one storey
    // after another.
    for (int position = 0; position < roletalenticon->childCount(); ++position)
        icon(position).require<Button>().clicked.connect(*this, [this, position] {
            SoundManage::PlayButtonSound();
            OnTalent(position);
        });
    TalentInfoBg->require<Button>().clicked.connect(this, &TalentPanel_UICtrl::closeShow);
    TalentInfoBg_->require<Button>().clicked.connect(this, &TalentPanel_UICtrl::OnTalentInfo_Close);
    upgradebtn->require<Button>().clicked.connect(this, &TalentPanel_UICtrl::OnUpPaSys);
}

void TalentPanel_UICtrl::onEnable() {
    GuideMask->hide();
    topBar().IsPoint(HubTab::Talent, false);
    hideEffect(kLearnedBurst);
    hideEffect(kHighlight);
    closeShow();
    // Read from the save again each time the page opens, and before showStorey, which draws from
    // it.
    storey.load();
    showStorey();
}

void TalentPanel_UICtrl::onStart() {
    if (!tutorialAwaitsUpgrade())
        return;
    // Whatever mask is up is closed first, then the one for the upgrade button follows after the
    // delay.
    GuideMaskManager::instance->Close();
    GuideMaskManager::instance->showAfter(kGuideDelay, *GuideMask);
}

// The storey

void TalentPanel_UICtrl::showStorey() {
    node().at<Text>("StoreyBg/HowStorey/StoreyText").setText(NumToChinese::ConvertNum(storey.number()));
    EnoughBook();
    TalentInit();
    showTopReached(storey.isComplete() && storey.isLast());
}

// With nothing left to learn, the page says so instead of asking for books.
void TalentPanel_UICtrl::showTopReached(bool isTop) {
    node().at("TalentMoney").setActive(!isTop);
    if (isTop)
        node().at<Text>("Hint").setText(kAllLearned);  // for good: storeys are never lost
    Button& upgrade = upgradebtn->require<Button>();
    ObjectExtension::setText(upgrade, isTop ? "已满级" : "升级");
    // Set on each redraw in both directions, so the button is enabled again whenever the top isn't
    // reached.
    ObjectExtension::setDisable(upgrade, isTop);
}

void TalentPanel_UICtrl::EnoughBook() {
    const ItemData price = storey.price();
    // White if the player has enough books for one upgrade, red if not.
    const char* color = ObjectExtension::isItemEnough(price) ? "#ffffff" : "#ff0000";
    node().at<Text>("TalentMoney/TalMonText").setText(fmt::format("<color={}>{}</color>", color, price.itemCount));
}

void TalentPanel_UICtrl::TalentInit() {
    if (storey.size() == 0)
        Debugger::Log("storeyTalentsId或cfgTalents数据为空");
    for (int position = 0; position < storey.size(); ++position) {
        const Talent talent = storey[position];
        Node& button = icon(position);
        button.name = std::to_string(talent.row.id);
        showIcon(button.at<Image>("Storey"), talent);
        button.at("GetStorey").setActive(talent.level > 0);
        button.at(kLearnedGlow).setActive(talent.level > 0);
        button.at<Text>("Name").setText(talent.row.name);
        // Level 2 of 5 fills 0.4 of the bar; the division has to be in floats.
        button.at<Slider>("Level").setValue(float(talent.level) / float(talent.row.max_level));
        button.at<Text>("Level/Text").setText(TalentTexts::inspected(talent).level);
    }
}

void TalentPanel_UICtrl::hideEffect(const char* effect) {
    for (const Node& button : roletalenticon->children())
        button.at(effect).hide();
}

// Upgrading

void TalentPanel_UICtrl::OnUpPaSys() {
    // An empty storey is turned away here, since pick would have no position to draw.
    if (!ispoint || storey.size() == 0)
        return;
    if (GuideMaskManager::instance)
        GuideMaskManager::instance->Close();
    SoundManage::PlayButtonSound();
    hideEffect(kLearnedBurst);

    if (storey.isComplete() && storey.isLast())
        return finishStorey();  // a press that was under way when the last talent filled up
    if (!ObjectExtension::isItemEnough(storey.price()))
        return topBar().ShowInsuPanel(false, false, true);
    // A complete storey has nothing to raffle. Any pick will do: UpTalent leaves a full talent as
    // it is, and OnUpgrade goes on to finishStorey.
    if (storey.isComplete() || MyGameMgr::Instance().isFly)
        return OnUpgrade(storey.pick());
    // Locked before the roulette starts, so that a second press can't start another beside it.
    setBusy(true);
    // The result is settled here; the lights follow their own random order and don't decide it.
    start(roulette(storey.pick()));
}

Routine TalentPanel_UICtrl::roulette(int picked) {
    for (int time = 0; time < kHighlights; ++time) {
        const Ref<Node> highlight = icon(nextHighlight()).at(kHighlight);
        highlight->show();
        co_await waitSeconds(kHighlightSeconds);
        highlight->hide();
    }
    // Only the picture goes back to normal. ispoint stays false until the upgrade has run its
    // course.
    showButtonFace(false);
    OnUpgrade(picked);
}

int TalentPanel_UICtrl::nextHighlight() {
    // A new pass starts once each position has been lit. Leftovers carry over to the next
    // roulette: thirteen lights over six talents leave five.
    if (counts.empty()) {
        counts.resize(storey.size());
        std::iota(counts.begin(), counts.end(), 0);
    }
    // Draws without repeats by moving the chosen entry to the end and dropping it. From 0 1 2 3 4
    // 5, index 2 gives 0 1 5 3 4 2: position 2 is lit and the other five remain.
    std::swap(counts[randomRange(0, int(counts.size()))], counts.back());
    const int position = counts.back();
    counts.pop_back();
    return position;
}

void TalentPanel_UICtrl::OnUpgrade(int picked) {
    // Fight power and the level are read before UpTalent changes them; the gain and the burst for
    // a new talent depend on the old values.
    const int beforecapacity = DamageManager::getFightPower();
    const bool isNew = storey[picked].level == 0;
    storey.UpTalent(picked);
    SoundManage::PlayGetItemSound();
    icon(picked).at(kLearnedBurst).setActive(isNew);
    closeShow();

    // A storey that has just filled up shows no popup, so finishStorey has to release the button
    // in place of the popup's end.
    if (storey.isComplete()) {
        finishStorey();
    } else {
        showUpgradePopup(picked);
        // These are the two kinds that add to the attack and life sums. The delay lets the first
        // popup finish before the gain appears.
        if (const TalentKind kind = storey[picked].kind(); kind == TalentKind::Attack || kind == TalentKind::Life)
            after(kPopupSeconds, [this, beforecapacity] { showCapacityPopup(beforecapacity); });
        after(kPopupLayerSeconds, [this] { OnTalentInfo_Close(); });
    }
    // Comes after finishStorey because openNext saves the new talents but not the new storey
    // number, which is stored here.
    storey.SaveTalentInfo();
    showStorey();
    topBar().UpdateBooks(true);
    topBar().SaveUserinfo();
}

void TalentPanel_UICtrl::finishStorey() {
    MyGameMgr& game = MyGameMgr::Instance();
    // Asked first, as the last storey has no next one to open. If the next is still locked, the
    // full storey stays and a later press tries again.
    if (storey.isLast())
        game.ShowGreenHint(kAllLearned);
    else if (storey.IsNextLevel() || game.isFly)
        storey.openNext();
    else
        game.ShowRedHint("请通过更多章节解锁天赋");
    setBusy(false);
}

void TalentPanel_UICtrl::setBusy(bool busy) {
    ispoint = !busy;
    topBar().upmask->setActive(busy);
    showButtonFace(busy);
}

void TalentPanel_UICtrl::showButtonFace(bool busy) {
    ObjectExtension::loadImage(upgradebtn->require<Image>(), busy ? "UICommon/btnclose" : "UICommon/btnlight");
}

// Popups

void TalentPanel_UICtrl::OnTalent(int position) {
    if (position >= storey.size())
        return Debugger::Log("打开失败");
    fillPopup(TalentInfoBg->at("ShowTalent"), storey[position], TalentTexts::inspected(storey[position]));
    TalentInfoBg->show();
}

void TalentPanel_UICtrl::closeShow() {
    TalentInfoBg->hide();
}

void TalentPanel_UICtrl::showUpgradePopup(int position) {
    // Runs when the popup has floated off: the tutorial moves on, and only then does the button
    // accept presses again.
    const Node& popup = floatCopyOf(TalentInfoBg->at("ShowTalent"), [this] {
        advanceTutorial();
        setBusy(false);
    });
    fillPopup(popup, storey[position], TalentTexts::upgraded(storey[position]));
}

void TalentPanel_UICtrl::showCapacityPopup(int beforecapacity) {
    // The power is read now, after the upgrade, and compared with the value kept from before it.
    const int gain = DamageManager::getFightPower() - beforecapacity;
    const Node& popup = floatCopyOf(TalentInfoBg->at("ShowCapacity"));
    popup.at<Text>("CapacityText").setText(fmt::format("战斗力<color=#ffa200>+{}</color>", gain));
}

// The copy destroys itself at the end of its flight, so the returned reference is good only for
// filling it in right away. It rises from -117 to 117 in one second, after which onEnd runs if
// there is one.
Node& TalentPanel_UICtrl::floatCopyOf(const Node& popup, Callback onEnd) {
    TalentInfoBg_->show();
    Node& copy = instantiate(popup, TalentInfoBg_.get());
    copy.setLocalPosition({0, -kPopupReach, 0});
    copy.show();
    copy.moveLocalYTo(kPopupReach, kPopupSeconds).onComplete([&copy, onEnd = std::move(onEnd)] {
        copy.destroy();
        if (onEnd)
            onEnd();
    });
    return copy;
}

void TalentPanel_UICtrl::OnTalentInfo_Close() {
    // The layer stays while a popup is still on it, so the timer of one upgrade can't hide the
    // popup of the next.
    if (TalentInfoBg_->childCount() == 0)
        TalentInfoBg_->hide();
}
