#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Volume.h"

namespace engine {

class Body;
class Collider;

struct RayHit {
    Ref<Collider> collider;
    float distance = 0;
    Vec3 point{0};
};

/// Keeps creatures out of walls and of each other, reports contacts, and casts rays.
class Physics : public Service<Physics> {
public:
    /// Solid things come to rest this far inside each other, so that leaning on one stays a single contact.
    static constexpr float kRestingDepth = 0.01f;

    /// Registers the colliders and bodies as component types.
    Physics();

    /// Every enabled collider on the ray, triggers too, nearest first, without those that hold its origin.
    std::vector<RayHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance);

    /// Runs after the components' physics-step hooks: settles the bodies, then delivers the contacts.
    void step();
    /// Runs after the tweens, so that no frame shows a body beyond a wall.
    void holdBodiesAtWalls();

private:
    friend class Body;
    friend class Collider;

    void add(Collider& collider) { colliders.push_back(&collider); }
    void add(Body& body) { bodies.push_back(&body); }
    void remove(Collider& collider);
    void remove(Body& body);

    /// Catches up with whatever the game did to nodes and colliders.
    void refit();
    /// The solid colliders in an area: creatures, if asked for, and then walls, which so have the last word.
    std::vector<Collider*> obstacles(const Collider& mover, const Bounds& area, bool withCreatures) const;
    void noteTouch(Collider& mover, Collider& obstacle);
    void separateCreatures();
    void separate(Collider& a, Collider& b);
    void findTriggerContacts();
    static Vec3 travelOf(const Collider& collider);
    static bool metInThisStep(const Collider& a, const Collider& b);

    // Both in the order of enabling. A fight has about a hundred, for which comparing bounds beats keeping a tree.
    std::vector<Collider*> colliders;
    std::vector<Body*> bodies;
    /// The solid colliders without a Body, as of the last refit.
    std::vector<Collider*> walls;
    Contacts contacts;
};

}  // namespace engine
