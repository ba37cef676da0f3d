#pragma once

#include "enemies/hints/SkillHint.h"
#include "enemies/skills/Skill.h"

/// A skill that a telegraph carries out: the monster only plays its clip, and waits for the telegraph to close.
class TelegraphSkill : public Skill, public ISkillHintTriger {
public:
    LivingItem& caster() const override;
    void SkillHintOver() override { end(); }

protected:
    TelegraphSkill(Monster& owner, const Move& move) : Skill(owner, move) {}
};

/// A whirlwind that chases the hero.
class SkillPinwheelControl : public TelegraphSkill {
public:
    SkillPinwheelControl(Monster& owner, const Move& move) : TelegraphSkill(owner, move) {}
    float coolTime() const override;
    float reach() const override;

private:
    void begin() override;
};

/// A volley down a lane.
class SkillBurstControl : public TelegraphSkill {
public:
    SkillBurstControl(Monster& owner, const Move& move) : TelegraphSkill(owner, move) {}
    float coolTime() const override;
    float reach() const override;

private:
    void begin() override;
};

/// Strikes from above.
class SkillAreaControl : public TelegraphSkill {
public:
    enum class Aim { AtHero, Anywhere };

    SkillAreaControl(Monster& owner, const Move& move, Aim aim) : TelegraphSkill(owner, move), aim(aim) {}
    float coolTime() const override;

private:
    void begin() override;

    const Aim aim;
};
