#pragma once

#include "engine/ui/Pointer.h"
#include "support/EngineTest.h"

/// Gives a fixture a finger that goes through the same hit testing as a player's.
template <class Fixture>
class WithFinger : public Fixture {
protected:
    using Fixture::Fixture;

    static engine::Pointer& pointer() { return engine::Pointer::get(); }
    static engine::Vec2 centerOf(const engine::Node& node) { return node.rect().worldBounds().center(); }

    /// Presses and releases within one frame.
    void tap(engine::Vec2 point) {
        pointer().press(point);
        lift(point);
    }
    void tap(const engine::Node& node) { tap(centerOf(node)); }

    /// Presses and moves, and leaves the finger down.
    void drag(engine::Vec2 from, engine::Vec2 to, int frameCount = 5) {
        pointer().press(from);
        for (int i = 1; i <= frameCount; ++i) {
            pointer().move(engine::blend(from, to, float(i) / float(frameCount)));
            this->frames();
        }
    }
    void lift(engine::Vec2 point) {
        pointer().release(point);
        this->frames();
    }
};

using TouchTest = WithFinger<EngineTest>;
