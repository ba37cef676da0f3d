#pragma once

#include "enemies/Warning.h"
#include "enemies/skills/Skill.h"

struct CfgSkillDash;

/// Where the classes' charges differ.
struct DashStyle {
    float pause = 0;         ///< Seconds before the warning starts to fill.
    bool staysWide = false;  ///< The body keeps the width of a charge at all times.
};

/// A straight charge, stopping short of a wall: a lane fills, then the monster runs down it as a widened trigger and
/// hits the hero at most once.
class SkillDashControl : public Skill {
public:
    SkillDashControl(Monster& owner, const Move& move, const DashStyle& style = {});

    float coolTime() const override;
    float reach() const override;
    bool isCharge() const override { return true; }

    void Update() override;
    void onOwnerDeath() override;
    void reset() override;

private:
    void begin() override;
    void BumpToTarget(float distance);
    /// Makes the body a wide trigger, or solid again.
    void setBumping(bool value);
    void SetColiderWidth(bool wide);

    const CfgSkillDash& row;
    const DashStyle style;
    Warning warning;
    engine::Ref<engine::Collider> body;
    engine::Tween atkSeq;
    bool isBumping = false, hasHurt = false;
};
