// The second half of a pick: the choice, the offer of a further level, the combination, and closing.

#include "combat/hero/TufkaItem.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/Pictures.h"
#include "level/Reports.h"
#include "level/hud/FightPanel_UICtrl.h"
#include "level/skills/RandomSkillList.h"
#include "level/skills/RandomSkillPanel_UICtrl.h"
#include "level/skills/SkillCard.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr int kUpgradeRollSides = 10;
constexpr float kResultSeconds = 0.5f;

}  // namespace

// Takes the chosen card into the panel's list, then either offers a further level or goes on to
// the result. The fight's own list stays as it was until AddBuffToHero.
void RandomSkillPanel_UICtrl::OnChoose(const SkillOffer& offer) {
    // A refresh is under way, and the offers behind these cards are about to be replaced.
    if (isRefreshing)
        return;
    SoundManage::PlaySkillPickSound();
    report(AnalysisEventIdList::SkillGet, fmt::format("G{}", offer.row->skillid));
    const int roll = randomRange(0, kUpgradeRollSides);
    sameskill = offer.recommendation == SkillOffer::Recommendation::Upgrade;
    own(*offer.ability);
    if (!sameskill && !istest)
        FightPanel_UICtrl::instance->ShowSkillIcon(picked().type);

    const bool atTop = Ability::levelOf(picked()) == Ability::kTopLevel;
    if (atTop)
        Debugger::Log("技能已满级");
    // With skillupprobabi at 8, rolls 1 to 7 bring the offer, seven in ten; a 0 never does. A
    // top-level skill is kept out because SkillUp needs a next row.
    if (!atTop && roll >= 1 && roll < skillupprobabi)
        SkillUp();
    else
        ShowGetSkill_SkillUp(false);
}

void RandomSkillPanel_UICtrl::own(const CfgAbility& ability) {
    // Drops the lower level of the same skill, so that countOf counts it once; for a new skill
    // find gives null, which matches no entry. Appending then makes the choice the one that
    // picked() returns.
    std::erase(lencfgAbilities, Ability::find(lencfgAbilities, ability.name));
    lencfgAbilities.push_back(&ability);
}

void RandomSkillPanel_UICtrl::SkillUp() {
    // The first fight has no upgrade offer, so it is declined on the player's behalf.
    if (MyGameMgr::Instance().isInFirstFight())
        return OnAbandon();
    ShowSkillPanel(Screen::UpgradeOffer);
    const CfgAbility& next = Ability::nextLevel(picked());
    Debugger::Log("*********item_.id: {}   item.id: {}", next.id, picked().id);
    Debugger::Log("skillinfo: SkillText");
    // A preview only: the next level is not owned until OnUp's video pays out.
    fillSkillCard(screen(Screen::UpgradeOffer).at("SkillUpBg"), next, SkillOffer::Recommendation::Upgrade);
    report(AnalysisEventIdList::SkillUpgrade, "SkillUpgradeShow");
}

void RandomSkillPanel_UICtrl::OnUp() {
    SoundManage::PlayButtonSound();
    const auto raise = [this] {
        own(Ability::nextLevel(picked()));
        ShowGetSkill_SkillUp(true);
    };
    // There is no onMiss: without the reward nothing changes here, and the offer screen stays for
    // another try or a refusal.
    offerVideo(*this, {.report = reportAs(AnalysisEventIdList::SkillUpgrade, "SkillUpgrade"), .onReward = raise});
}

void RandomSkillPanel_UICtrl::OnAbandon() {
    Debugger::Log("放弃再升一级");
    ShowGetSkill_SkillUp(false);
}

// Every choice ends up here, raised or not. The result shows for half a second with the pause
// lifted, then the panel closes or moves on to the combination.
void RandomSkillPanel_UICtrl::ShowGetSkill_SkillUp(bool raisedByOffer) {
    setPaused(false);
    ShowSkillPanel(Screen::Result);
    const Node& result = screen(Screen::Result);
    showAtNativeSize(result.at<Image>("GainSkillImg"), fmt::format("Skill_Skills/{}", Ability::groupOf(picked())));
    result.at("GainSkillImg/UpLevel").setActive(raisedByOffer);
    result.at<Text>("RedBg/Text").setText(raisedByOffer ? "技能升级" : "获得技能");

    const int count = Ability::countOf(lencfgAbilities, picked().type);
    // Raising an owned skill leaves the count as it was, so with three skills of an element it
    // would grant the same combination again. A new skill raised by the offer still counts as new,
    // since sameskill is set in OnChoose alone.
    if (sameskill || !Ability::isCombination(count)) {
        after(kResultSeconds, [this] { OnHide(); });
        return;
    }
    RandomSkillList::instance->iscomb = true;
    after(kResultSeconds, [this, count] { ShowSkillGroup(Element::of(picked()), count); });
}

void RandomSkillPanel_UICtrl::ShowSkillGroup(const Element& element, int num) {
    ShowSkillPanel(Screen::Combination);
    // Pauses again after the result screen; OnHide, behind the activate button, lifts it.
    setPaused(true);
    AudioManager::Instance().PlayAudio(fmt::format("element_{}", element.stem));
    const Node& view = screen(Screen::Combination);
    const bool isthree = num == Ability::kSmallSet;
    for (const CfgAbilityComb& comb : CfgAbilityComb::rows()) {
        if (comb.type != element.type())
            continue;
        report(AnalysisEventIdList::SkillComb, fmt::format("{}{}", element.reportedAs, num));
        // Appended, so GetCombId returns the latest combination.
        RandomSkillList::instance->combid.push_back(isthree ? comb.buff_3 : comb.buff_6);
        GoodsCenterManager::Instance().addAchieveActivity(TaskType::ActiveSkill);
        showAtNativeSize(view.at<Image>("GainSameSkill"), fmt::format("Skill_Element/{}_{}", element.stem, num));
        view.at<Text>("SkillIntroText").setText(isthree ? comb.text_3 : comb.text_6);
    }
    Debugger::Log("返回的组合id: {}", RandomSkillList::instance->GetCombId());
    // Emblems stand in type order: the first child belongs to type 1.
    for (Node& emblem : view.at("SkillIcon").children())
        emblem.setActive(emblem.siblingIndex() + 1 == element.type());
    view.at<Text>("ActivateSkillText").setText(fmt::format("激活{}系属性", element.character));
}

void RandomSkillPanel_UICtrl::OnHide() {
    setPaused(false);
    CloseWidthNotPlayAudio();
    if (!istest)
        AddBuffToHero();
}

void RandomSkillPanel_UICtrl::AddBuffToHero() const {
    Fight& fight = Fight::get();
    // Must come before SetBuffId, which takes the buff from the last entry of this very list;
    // otherwise the hero would get the previous pick's buff.
    fight.mycfgAbilities = lencfgAbilities;
    fight.tkItem->RefreshBuffList();
    fight.tkItem->AddBuffToHero(RandomSkillList::SetBuffId());
    GameTime::get().setScale(1);
    fight.JudgeFullEgyShowEff();
}
