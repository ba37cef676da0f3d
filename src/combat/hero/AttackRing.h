#pragma once

#include "engine/scene/Node.h"

/// Eight places around the hero, which bare-hand monkeys share out so that they surround him instead of piling up.
class AttackRing {
public:
    struct Place {
        engine::Vec3 position;
        int index;
    };

    /// The reach of the first monster row; also how far the crowd is kept off.
    static float radius();

    /// Makes the markers "sp2".."sp8" beside the hero's "atkPoss/sp1".
    void attachTo(engine::Node& hero);

    /// Lays an empty ring out with its first place, which counts as taken, toward that monster. False if any is taken.
    bool SetFirstAttackPos(const engine::Node& army);
    /// Frees what the monster holds and gives it the nearest free place; none if the ring is full or not laid out.
    std::optional<Place> GetCanAttackPos(const engine::Node& army);
    /// Does nothing for a negative index.
    void ResetOneAtkPos(int index);
    void ResetOnAttackPos();
    bool AttackPosIsEmpty() const;

private:
    struct Slot {
        engine::Vec3 position{0};
        bool taken = false;
        const engine::Node* holder = nullptr;  ///< Only compared.
        engine::Ref<engine::Node> marker;
    };

    engine::Ref<engine::Node> hero;
    std::array<Slot, 8> slots;
};
