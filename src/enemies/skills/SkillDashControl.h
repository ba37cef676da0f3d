#pragma once

#include "enemies/Warning.h"
#include "enemies/skills/Skill.h"

struct CfgSkillDash;

/// Where the classes' charges differ.
struct DashStyle {
    float pause = 0;         ///< Seconds before the warning starts to fill.
    bool staysWide = false;  ///< The body keeps the width of a charge at all times.
};

/// A straight charge, stopping short of a wall: a lane fills, then the monster runs down it and hits the hero at most
/// once, in the first physics step that finds him within half the lane's width. Its body is a widened trigger for the
/// run, which lets it through the hero and still meets the borders; the trigger itself hurts no one.
class SkillDashControl : public Skill {
public:
    SkillDashControl(Monster& owner, const Move& move, const DashStyle& style = {});

    float coolTime() const override;
    float reach() const override;

    /// The hit of a run.
    void Update() override;
    void onOwnerDeath() override { reset(); }
    void reset() override;

    /// Measures the way ahead and shows its lane, empty.
    void InitDashHint();
    /// Fills that lane by one physics step's worth, and charges when it is full.
    void UpdateBumpHint();
    /// Stops the wind-up or the run where it is, and makes the body solid again.
    void CancelBump();
    /// Only logs what the running body meets.
    void OnTriggerEnter(const engine::Collider& other) const;

private:
    void begin() override;
    void BumpToTarget();
    /// Makes the body a wide trigger, or solid again.
    void setBumping(bool value);
    void SetColiderWidth(bool wide);

    const CfgSkillDash& row;
    const DashStyle style;
    Warning warning;
    engine::Ref<engine::Collider> body;
    engine::Tween atkSeq;
    float distance = 0;  ///< Of the coming run.
    bool isBumping = false, hasHurt = false;
};
