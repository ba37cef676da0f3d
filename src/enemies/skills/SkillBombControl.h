#pragma once

#include "enemies/skills/Skill.h"

/// A bomb thrown at where the hero stood when the wind-up began. The skill lasts until the explosion.
class SkillBombControl : public Skill {
public:
    SkillBombControl(Monster& owner, const Move& move);

    std::vector<std::string_view> animations() const override { return {kAttackTrigger}; }
    float coolTime() const override { return 0; }
    float reach() const override;
    void onOwnerDeath() override { atkTmr.cancel(); }
    void reset() override { setThrown(false); }

private:
    void begin() override;
    void BombCurveDeal(engine::Vec3 target);
    void onExplosion();
    void setThrown(bool value);

    engine::Ref<engine::Node> oriBombObj, bombPosTsf;
    engine::Timer atkTmr;
    bool isThrowBombing = false;
};
