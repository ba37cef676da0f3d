#pragma once

#include "enemies/HeavyMonster.h"

/// The rhinos: one slams and charges with a hammer, the other sweeps and splits the ground with an axe.
class XiniuLeader : public HeavyMonster {
public:
    XiniuLeader() : HeavyMonster(130, 4) {}
    void describe(engine::Fields& fields) override { fields("_type", _type); }

private:
    enum Variant { kHammer = 1, kAxe = 2 };

    void onCreate() override;
    void HammerInit();
    void AxeInit();

    int _type = kHammer;
};
