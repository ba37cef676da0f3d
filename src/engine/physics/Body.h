#pragma once

#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

/// Makes the node's collider a creature, which is moved by writing the node's position. Walls hold it, even while its
/// collider is a trigger or switched off, and solid creatures push each other apart along the ground.
/// It has no velocity and no weight: it stays where it is put.
class Body : public Component {
public:
    /// A longer jump between two steps is a placement, which passes through whatever lies between.
    static constexpr float kLongestMove = 40;

    /// Puts the node somewhere near by without taking it there: no wall stops it, and no trigger on the way fires.
    void teleport(Vec3 position);
    /// The same for one step of a flight, which is drawn as a smooth motion.
    void carry(Vec3 position);

protected:
    /// Goes by `displacement` from where the node is, sliding along walls and, while solid, along solid creatures.
    void walk(Vec3 displacement);

private:
    friend class Physics;

    void onEnable() override;
    void onDisable() override;

    /// Whether other creatures push this one aside.
    virtual bool givesWay() const { return true; }

    /// Claims the node's collider and brings its hull up to date.
    void refit();
    void push(Vec3 offset);
    bool hasMovedSinceHeld() const;
    /// Retraces the way from where the walls last had the body to where it is now, and stops it where they do.
    void holdAtWalls();
    /// Takes the hull along `displacement` and returns by how much the obstacles changed its goal.
    Vec3 slide(Vec3 displacement, std::span<Collider* const> obstacles);
    Vec3 backOut(Vec3 stride, std::span<Collider* const> obstacles);
    /// Closes the step, and works out `travelled`.
    void finishStep();

    Ref<Collider> collider;
    Vec3 pushed{0};
    Vec3 travelled{0};
    std::optional<Vec3> heldAt;
    std::optional<Vec3> lastStepAt;
};

}  // namespace engine
