#pragma once

#include "engine/scene/Node.h"

/// Eight places around the hero, which bare-hand monkeys share out so that they surround him instead of piling up.
/// A place behind a wall is never given out, and a holder that is kept from its place loses it after a while.
class AttackRing {
public:
    struct Place {
        engine::Vec3 position;
        int index;
    };

    /// The place toward the monster that lays the ring out.
    static constexpr int kFirstPlace = 0;
    /// A holder that reaches its place strikes from there and gives it back within a second, so one that still holds
    /// it after this many seconds is blocked, by the crowd or by a wall, and its place goes to another.
    static constexpr double kSecondsToReach = 3;

    /// The reach of the first monster row; also how far the crowd is kept off.
    static float radius();

    /// Makes the markers "sp2".."sp8" beside the hero's "atkPoss/sp1".
    void attachTo(engine::Node& hero);

    /// Lays an empty ring out with its first place toward that monster, which holds it. False if any is taken.
    bool SetFirstAttackPos(const engine::Node& army);
    /// Frees what the monster holds and gives it the nearest free place that it can reach; none if there is none or
    /// the ring is not laid out. Its time to reach a place runs on from the one it held.
    std::optional<Place> GetCanAttackPos(const engine::Node& army);
    /// Does nothing for a negative index.
    void ResetOneAtkPos(int index);
    void ResetOnAttackPos();
    bool AttackPosIsEmpty() const;
    /// Whether the monster still holds that place, which it loses once it has held it too long.
    bool holds(int index, const engine::Node& army);

private:
    struct Slot {
        engine::Vec3 position{0};
        bool taken = false;
        std::optional<bool> reachable;         ///< No wall stands between it and the hero; unknown until asked.
        const engine::Node* holder = nullptr;  ///< Only compared.
        double since = 0;                      ///< When its holder took it, in game time.
        engine::Ref<engine::Node> marker;
    };

    static double now();
    /// Nearest to the point of the free places that no wall hides, if any is within 100.
    Slot* nearestFree(engine::Vec3 point);
    bool isBehindWall(engine::Vec3 place) const;
    void take(Slot& slot, const engine::Node& army, double since);
    /// Frees the places whose holders have run out of time.
    void giveBackUnreached();

    engine::Ref<engine::Node> hero;
    std::array<Slot, 8> slots;
};
