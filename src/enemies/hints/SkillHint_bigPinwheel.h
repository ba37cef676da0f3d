#pragma once

#include "enemies/hints/SkillHint.h"

struct CfgSkillBigPinwheel;

/// A whirlwind around the caster: a disc fills, then hurts in ticks while the caster chases the hero.
class SkillHint_bigPinwheel : public SkillHint {
public:
    /// The parts of the effect that a row names as `effect_prepare`.
    struct Wheel {
        engine::Node &content, &effect, &body, &warring;
    };
    /// Throws if the effect lacks one.
    static Wheel partsOf(engine::Node& wheel);

    void OnPlay(const CfgSkillBigPinwheel& skill);

private:
    enum class Phase { Warning, Whirling, Over };

    void OnUpdate(float seconds) override;
    void OnRecly() override { ReturnSkillHintObj(wheel); }

    void placeWheel();
    void warn();
    void whirl();
    void chase(float seconds);

    const CfgSkillBigPinwheel* row = nullptr;
    engine::Ref<engine::Node> wheel, body, warring;
    Phase phase = Phase::Over;
    float timer = 0;          ///< Seconds in this phase.
    float damageperTime = 0;  ///< When the next tick is due.
    int damageCount = 0;      ///< Ticks left.
};
