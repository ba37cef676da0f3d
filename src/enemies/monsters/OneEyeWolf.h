#pragma once

#include "enemies/HeavyMonster.h"

/// The wolves: one charges and throws hand axes, one sweeps and whirls a long axe, one chops and sweeps with a sword.
class OneEyeWolf : public HeavyMonster {
public:
    OneEyeWolf() : HeavyMonster(60, 3) {}
    void describe(engine::Fields& fields) override { fields("_type", _type); }

private:
    enum Variant { kHandAxe = 1, kLongAxe = 2, kBigSword = 3 };

    void onCreate() override;
    void InitHandAxe();
    void InitLongAxe();
    void InitBigSword();
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(engine::Collider& other) override;

    int _type = kHandAxe;
    engine::Quat attackEng = engine::kNoRotation;  ///< How it stood before its current skill.
};
