#pragma once

#include "engine/anim/particles/ParticleCloud.h"
#include "engine/render/Visual.h"

namespace engine {

/// One emitter in the world. Whole effects are played through ParticleEffect.h.
/// A main texture set on its material takes the place of the emitter's sprite.
class Particles : public Visual, public ParticleCloud {
public:
    void describe(Fields& fields) override;
    void draw(DrawList& list) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;
};

}  // namespace engine
