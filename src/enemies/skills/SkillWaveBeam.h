#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

/// One eruption of a shock wave: for half a second its sphere hurts the hero each time he enters it.
class SkillWaveBeam : public engine::Component {
public:
    /// Sizes the sphere, and the child "effect" with it, for a wave of that width.
    void SetSphereRadius(float width);
    /// In the node's own units.
    float radius() const { return sphere().radius(); }

    void erupt(float hitDamage);

private:
    void onEnable() override { sphere().setEnabled(false); }
    void onDisable() override { cancelWork(); }
    void onTriggerEnter(engine::Collider& other) override;

    engine::SphereCollider& sphere() const { return node().require<engine::SphereCollider>(); }

    float damage = 0;
};
