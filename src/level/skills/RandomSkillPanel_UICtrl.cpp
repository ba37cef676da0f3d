// The first half of a pick: dealing the cards, and dealing them anew.

#include "level/skills/RandomSkillPanel_UICtrl.h"

#include "combat/Fight.h"
#include "config/tables/GeneralTables.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/Reports.h"
#include "level/UILevelMgr.h"
#include "level/skills/RandomSkillList.h"
#include "level/skills/SkillCard.h"
#include "profile/MyGameMgr.h"
#include "profile/ObjectExtension.h"

using namespace engine;

namespace {

// At 90 degrees a card is edge-on and cannot be seen, which hides the change of its contents.
constexpr float kTurnSeconds = 0.2f, kEdgeOn = 90;

}  // namespace

void RandomSkillPanel_UICtrl::onStart() {
    // The handlers hold an index, not an offer, so they stay valid when a refresh replaces the
    // offers.
    for (int i = 0; i < SkillDraw::kCards; ++i)
        card(i).require<Button>().clicked.connect(*this, [this, i] { OnChoose(offers.at(size_t(i))); });
    using Self = RandomSkillPanel_UICtrl;
    screen(Screen::Choice).at<Button>("ChangeBtn").clicked.connect(this, &Self::OnChange);
    screen(Screen::UpgradeOffer).at<Button>("UpBtn").clicked.connect(this, &Self::OnUp);
    // Both are also taken without a press.
    screen(Screen::UpgradeOffer).at<Button>("AbandonBtn").clicked.connect(*this, [this] {
        SoundManage::PlayButtonSound();
        OnAbandon();
    });
    screen(Screen::Combination).at<Button>("ActivateBtn").clicked.connect(*this, [this] {
        SoundManage::PlayButtonSound();
        OnHide();
    });
    if (istest) {
        // Without a fight, the panel supplies the list that the combination steps write to, and
        // starts the first deal itself.
        node().add<RandomSkillList>();
        UpdatePanelData();
    }
}

Node& RandomSkillPanel_UICtrl::screen(Screen which) const {
    // The enum's values serve as child indices, so the two orders must stay the same.
    return node().at("Content").child(int(which));
}

Node& RandomSkillPanel_UICtrl::card(int index) const {
    return screen(Screen::Choice).at("SkillTypes").child(index);
}

void RandomSkillPanel_UICtrl::ShowSkillPanel(Screen shown) {
    for (Node& each : node().at("Content").children())
        each.setActive(&each == &screen(shown));
    node().at("Bg").setActive(shown != Screen::Result);
}

void RandomSkillPanel_UICtrl::setPaused(bool flag) const {
    if (!istest)
        Fight::get().SetGamePauseState(flag);
}

// Starts a pick with a full set of refreshes. lencfgAbilities is not reset, as it carries the
// skills from one pick to the next.
void RandomSkillPanel_UICtrl::UpdatePanelData() {
    randomtime = 0;
    changecount = CfgCommon::whole(CommonId::UpdateSkillTime);
    screen(Screen::Choice).at("ChangeBtn").setActive(!MyGameMgr::Instance().isInFirstFight());
    ShowSkillPanel(Screen::Choice);
    if (!istest)
        UILevelMgr::instance->SetFullEffVis(false);
    deal();
    report(AnalysisEventIdList::RefreshSkill, "RefreshShow");
}

// Draws rows for the owned skills and the refreshes used so far, turns them into offers and shows
// them. If either step yields nothing, the panel closes and the fight goes on.
void RandomSkillPanel_UICtrl::deal() {
    const SkillDraw draw(lencfgAbilities, randomtime);
    const auto rows = draw.RandomSkill();
    if (rows.empty()) {
        Debugger::LogError("技能已全部满级");
        return giveUp();
    }
    for (const CfgAbilityRandom* row : rows)
        report(AnalysisEventIdList::SkillShow, fmt::format("S{}", row->skillid));
    offers = draw.offersOf(rows);
    if (offers.empty()) {
        Debugger::Log("技能表没有对应技能！");
        return giveUp();
    }
    ShowThreeSkill();

    auto& refresh = screen(Screen::Choice).at<Button>("ChangeBtn");
    // With isFly set, refreshing goes on past the limit, so changecount can fall below zero; the
    // label then still says 0.
    ObjectExtension::setDisable(refresh, changecount <= 0 && !MyGameMgr::Instance().isFly);
    refresh.node().at<Text>("Left").setText(fmt::format("剩余{}次", std::max(0, changecount)));
}

void RandomSkillPanel_UICtrl::ShowThreeSkill() {
    const int recommendid = SkillDraw::highlight(offers);
    for (int i = 0; i < SkillDraw::kCards; ++i) {
        card(i).setActive(i < std::ssize(offers));
        // With only two offers the third card is hidden, and reading offers[2] would run past the
        // end.
        if (!card(i).active())
            continue;
        fillSkillCard(card(i), *offers[size_t(i)].ability, offers[size_t(i)].recommendation);
        card(i).at("LightBg").setActive(i == recommendid);
        // The finger sits under LightBg, so in the first fight it shows on the highlighted card
        // only.
        card(i).at("LightBg/Finger").setActive(MyGameMgr::Instance().isInFirstFight());
    }
}

// Ends the pick without a choice; the hero's skills are left untouched.
void RandomSkillPanel_UICtrl::giveUp() {
    CloseWidthNotPlayAudio();
    setPaused(false);
}

void RandomSkillPanel_UICtrl::OnChange() {
    // The flag blocks a second press and, in OnChoose, a choice from the old cards. A miss clears
    // it; after a reward, redeal does.
    if (std::exchange(isRefreshing, true))
        return;
    SoundManage::PlayButtonSound();
    offerVideo(*this, {.report = reportAs(AnalysisEventIdList::RefreshSkill, "Refresh"),
                       .onReward = [this] { SkillEffcet(kEdgeOn, [this] { redeal(); }); },
                       .onMiss = [this] { isRefreshing = false; }});
}

// Runs while the cards are edge-on. Both counters must change before deal(), which draws by
// randomtime and shows changecount; then the cards turn back.
void RandomSkillPanel_UICtrl::redeal() {
    --changecount;
    ++randomtime;
    isRefreshing = false;
    deal();
    SkillEffcet(0, {});
}

void RandomSkillPanel_UICtrl::SkillEffcet(float y, Callback then) {
    Tween turn;
    for (int i = 0; i < SkillDraw::kCards; ++i)
        turn = card(i).rotateLocalTo({0, y, 0}, kTurnSeconds);
    // The cards start together and take equally long, so the last one's end stands for all; `then`
    // runs once.
    turn.onComplete(std::move(then));
}
