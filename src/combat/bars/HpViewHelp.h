#pragma once

#include "combat/bars/HpFlyText.h"

/// One creature's HP, and the bar that shows it: a front fill that drops at once, a trail that follows it down, the
/// number, and the damage that floats over it. The bar is a copy of the template "LiveHpBar".
class HpViewHelp : public engine::Owner {
public:
    HpViewHelp(engine::Node& bar, int maxHp, bool isMons);
    ~HpViewHelp() override;

    /// Shows the parts of a bar, or hides them if it reads 0.
    static void SetNorHpBarVis(engine::Node& bar, bool flag);

    int curHp = 0, maxHp = 0;

    /// Null after `release`.
    engine::Node* bar() const { return _hpTsf.get(); }
    /// Lets go of the bar, so that another monster can have it. The floating numbers finish where they are.
    void release();

    void resetHp();
    void SetNewMaxHp(int value);
    void ChangeHpText(int delta);
    void SetHeroHitBgVis(bool flag) { _hpTsf->at("bg0").setActive(flag); }

    void MonsHurtFlyText(int value, HurtType hurtType, bool critical);
    void HeroHurtFlyText(int value);

    /// One physics step of the trail and the numbers.
    void Update();

private:
    float fraction(float hp) const { return maxHp > 0 ? hp / float(maxHp) : 0; }
    void showHp(bool trailToo);
    HpFlyText& addNumber(int value);

    engine::Ref<engine::Node> _hpTsf, flyTtItem;
    engine::Ref<engine::Node> leftBehind;  ///< Holds the numbers once the bar is gone.
    std::vector<std::unique_ptr<HpFlyText>> flyTextList;
    engine::Timer reveal;
    bool isMons;

    bool isHpDecing = false;
    float curDecingHp = 0, hpDecSpd = 0;  ///< The trail's HP, and what it loses a step.
};
