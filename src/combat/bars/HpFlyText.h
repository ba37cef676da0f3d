#pragma once

#include "combat/Hit.h"
#include "engine/scene/Node.h"

/// One floating damage number, played on its own copy of the bar's "flyItem", which it destroys at the end.
class HpFlyText : public engine::Owner {
public:
    HpFlyText(engine::Node& copy, int value);
    ~HpFlyText() override { finish(); }

    /// Arcs up and aside, shrinks and fades.
    void MonsNorHurtFlyText(HurtType hurtType);
    /// Pops with a badge, holds, then rises and fades.
    void MonsCriHurtFlyText(HurtType hurtType);
    /// Rises quickly, in white.
    void HeroFlyHurtText();

    /// One physics step.
    void Update();
    bool finished() const { return !flyTtItem; }
    void moveUnder(engine::Node& parent);

private:
    enum class Motion { None, Arc, Pop, Fade };

    void begin(engine::Vec3 position, float scale, engine::Color colour);
    void stepArc();
    void stepPop();
    void riseAndFinish(float height, float seconds);
    void fadeBy(float amount);
    void finish();

    engine::Ref<engine::Node> flyTtItem;
    Motion motion = Motion::None;
    size_t curNorFlyIdx = 0;  ///< The leg of the arc, or the step of the pop.
};
