#pragma once

#include "support/ArenaTest.h"

/// An arena with monsters that do nothing.
class CombatTest : public ArenaTest {
protected:
    static constexpr int kMonkey = 1;

    void SetUp() override { startFight(); }

    /// By default too tough to die in a test.
    ArmyItem& dummy(engine::Vec3 position, float lifeUp = 1000, int monsterId = kMonkey) {
        engine::Node& body = make(R"({"extends": "Prefabs/Characters/Models/tufka",
            "CapsuleCollider": {"radius": 2, "height": 8, "center": [0, 4, 0]}, "Body": {},
            "children": [{"name": "poisEff"}, {"name": "paraEff"}]})");
        body.add<ArmyItem>();
        arena->lifeUp = lifeUp;
        return enlist(body, monsterId, position);
    }

    /// One tap of the stick: he attacks, and is asked to stop that much later.
    void attackFor(double seconds) {
        arena->tapping = true;
        play(seconds);
        arena->tapping = false;
        arena->isStopAtk = true;
    }
};
