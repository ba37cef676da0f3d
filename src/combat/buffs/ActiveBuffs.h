#pragma once

#include "combat/buffs/BuffCdHelper.h"
#include "combat/effects/ColliderTriggerManager.h"
#include "engine/scene/Node.h"

struct CfgBuffCircleBall;

// Their keys are negative, clear of every cooldown's.

/// Invincibility after a roll.
class Wudi : public ActiveBuff {
public:
    static constexpr int kKey = -1;
    void Show();

private:
    void Hide() override;
};

/// A change of the attack interval after a critical hit: the hero's combo speeds up for a while.
class Gongsu : public ActiveBuff {
public:
    static constexpr int kKey = -2;
    void Show(float value);

private:
    void Hide() override;
    float offset = 0;
};

/// A ball that orbits the hero and hurts the monsters it touches.
class CircleBall : public ActiveBuff, public IColliderTrigger {
public:
    static constexpr int kKey = -3;
    void Show();
    void setRow(const CfgBuffCircleBall& row) { cfgBuffCircleBall = &row; }

    engine::Node* gameObject() const override { return effect.get(); }
    float TriggerEnter() override;
    bool IsHitBack() const override { return false; }

private:
    void Update() override;
    void Stop() override;
    void Resume() override;
    void Hide() override;

    const CfgBuffCircleBall* cfgBuffCircleBall = nullptr;
    engine::Ref<engine::Node> effect;
    float progress = 0;  ///< radians
};
