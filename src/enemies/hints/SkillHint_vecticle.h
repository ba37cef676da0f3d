#pragma once

#include "enemies/hints/SkillHint.h"

struct CfgSkillAreaHit;

/// One area strike: a circle that fills, bursts, and hides itself when the burst has faded.
class SkillHint_vecticleItem : public engine::Component {
public:
    void Play(engine::Vec3 position, const CfgSkillAreaHit& skill, LivingItem& caster);
    bool IsFinish() const { return !node().active(); }

private:
    void onCreate() override;
    void onFrame() override;
    void burst();

    engine::Ref<engine::Node> content, body, warring, effect;
    const CfgSkillAreaHit* row = nullptr;
    engine::Ref<LivingItem> owner;
    float timer = 0, lifeTime = 0;
    bool isDamage = false;  ///< It has burst.
};

/// A series of area strikes. As `SkillHint_vecticle` each falls where the hero stands, as `SkillHint_random` anywhere.
class SkillHint_vecticle : public SkillHint {
public:
    void OnPlay(const CfgSkillAreaHit& skill);

private:
    void OnUpdate(float seconds) override;
    void OnRecly() override;

    void strike();
    engine::Vec3 aim() const;

    const CfgSkillAreaHit* row = nullptr;
    std::vector<engine::Ref<engine::Node>> strikes;
    float timer = 0;  ///< Seconds since the last strike.
    int count = 0;    ///< Strikes made or skipped.
};
