#pragma once

#include "enemies/skills/Strike.h"

struct CfgSkillCircleHit;

/// A slam on a circle of ground ahead. The monster's current reach, not the row, decides how wide the circle is.
class SkillCircleControl : public Strike {
public:
    /// The skill's own reach is the row's `hit_radius` times `reachFactor`.
    SkillCircleControl(Monster& owner, const Move& move, const StrikeStyle& style, float reachFactor);

    float reach() const override;
    bool heroInReach() const override;

private:
    void aim() override;
    bool hitsHero() const override;

    const CfgSkillCircleHit& row;
    const float reachFactor;
};
