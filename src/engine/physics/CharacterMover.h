#pragma once

#include "engine/physics/Body.h"

namespace engine {

/// The hero's kind of Body, which takes the place of the plain one: it is steered by displacements, and no crowd
/// pushes it aside.
class CharacterMover : public Body {
public:
    /// Moves at once, however far, sliding along walls and solid creatures; while the node's collider is a trigger only
    /// walls stop it. There is no gravity. What it touched is reported by the next physics step.
    void move(Vec3 displacement) { walk(displacement); }

private:
    bool givesWay() const override { return false; }
};

}  // namespace engine
