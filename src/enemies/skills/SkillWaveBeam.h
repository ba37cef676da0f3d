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

    /// The roll of this launch, and the factor on it.
    void SetDamage(float roll) { _damage = roll; }
    void SetDamageTime(float factor) { _damageTime = factor; }
    /// Switched on, the sphere goes off again by itself.
    void SetColiderEnable(bool flag);

private:
    void onEnable() override { SetColiderEnable(false); }
    void onDisable() override { cancelWork(); }
    void onTriggerEnter(engine::Collider& other) override;

    engine::SphereCollider& sphere() const { return node().require<engine::SphereCollider>(); }

    float _damage = 1, _damageTime = 1;
};
