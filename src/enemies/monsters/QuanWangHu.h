#pragma once

#include "enemies/HeavyMonster.h"

/// The boxing tiger: it slams the ground, punches a shock wave, and whirls from any distance.
class QuanWangHu : public HeavyMonster {
public:
    QuanWangHu() : HeavyMonster(130, 4) {}
    float GetCurAttackRange() const override;

private:
    void onCreate() override;
    void chooseAttack() override;
    void PlayDie() override;
};

/// A trigger under a tiger, as wide as its shock wave, that hurts the hero as the wave does. No shipped tiger has one.
class QuanWangWave : public engine::Component {
public:
    /// Shows it before the tiger, flies it down the lane and hides it.
    void FlyWaveDeal();

private:
    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
};
