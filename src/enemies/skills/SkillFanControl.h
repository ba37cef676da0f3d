#pragma once

#include "enemies/Warning.h"
#include "enemies/skills/Skill.h"

struct CfgSkillMultiShoot;

/// The archer's fan: a lane fills for each arrow, then all are shot at once.
class SkillFanControl : public Skill {
public:
    SkillFanControl(Monster& owner, const Move& move);

    /// The lanes' angles: the left ones, the right ones, and what is left over straight ahead.
    static std::vector<float> GetHintAngArr(int extraArrows, float step);

    std::vector<std::string_view> animations() const override;
    float coolTime() const override;
    void reset() override;
    /// Fills the lanes by a fixed step, and shoots when they are full.
    void UpdateArrowHint();

private:
    void begin() override;
    void LaunchArrow();
    float flightDistance() const;

    const CfgSkillMultiShoot& row;
    const std::vector<float> hintAngArr;
    engine::Ref<engine::Node> arrHintObj;
    std::vector<Warning> lanes;
    engine::Tween atkSeq;
    engine::Timer arrowsInAir;
};
