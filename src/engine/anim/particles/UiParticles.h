#pragma once

#include "engine/anim/particles/ParticleCloud.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// One emitter on a canvas, in screen units and drawn in sibling order. It never blocks a touch.
/// Whole effects are played through ParticleEffect.h.
class UiParticles : public Graphic, public ParticleCloud {
public:
    UiParticles() { blocksTouches = false; }

    void describe(Fields& fields) override { emitter.describe(fields); }
    void paint(Brush& brush) const override;

private:
    void onEnable() override;
    void onDisable() override { clear(); }
    void onLateFrame() override { advance(deltaTime(), node()); }
};

}  // namespace engine
