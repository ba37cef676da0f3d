#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "level/skills/SkillDraw.h"

/// The skill pick. Each showing deals three cards; the choice may bring the offer of a further level, and the third
/// and sixth skill of an element bring its combination. Closing hands the skill to the hero.
class RandomSkillPanel_UICtrl : public UIBaseCtrl {
public:
    void describe(engine::Fields& fields) override { fields("istest", istest)("skillupprobabi", skillupprobabi); }
    void UpdatePanelData() override;

private:
    /// The children of "Content".
    enum class Screen { Choice, UpgradeOffer, Result, Combination };

    void onStart() override;
    engine::Node& screen(Screen which) const;
    engine::Node& card(int index) const;
    void ShowSkillPanel(Screen shown);
    void setPaused(bool flag) const;

    // Dealing
    void deal();
    void ShowThreeSkill();
    void giveUp();
    void OnChange();
    void redeal();
    void SkillEffcet(float y, engine::Callback then);

    // Choosing
    void OnChoose(const SkillOffer& offer);
    void own(const CfgAbility& ability);
    void SkillUp();
    void OnUp();
    void OnAbandon();
    void ShowGetSkill_SkillUp(bool raisedByOffer);
    void ShowSkillGroup(const Element& element, int num);
    void OnHide();
    void AddBuffToHero() const;
    const CfgAbility& picked() const { return *lencfgAbilities.back(); }

    bool istest = false;     ///< For developers: runs without a fight.
    int skillupprobabi = 8;  ///< A roll of 0..9 brings the upgrade offer if it is at least 1 and below this.
    OwnedSkills lencfgAbilities;

    // This pick
    std::vector<SkillOffer> offers;
    int randomtime = 0, changecount = 0;  ///< Refreshes used, and left.
    bool isRefreshing = false;            ///< The cards on show are about to be replaced.
    bool sameskill = false;               ///< The choice raised an owned skill.
};
