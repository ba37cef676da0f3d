/*
 * Runs the collision work over flat lists of enabled colliders and bodies. Each entry point first
 * refits the hulls to their nodes, because the game moves nodes freely in between. A step pushes
 * creatures apart, lets each body settle against the walls, looks for trigger overlaps along the
 * ways travelled, and finally delivers the contacts. Hooks come last because they may change the
 * very lists that the earlier stages loop over.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Rounds of pushing apart in one step. What overlap a dense crowd keeps after them is left to the next step.
constexpr int kCrowdRounds = 2;

}  // namespace

Physics::Physics() {
    ComponentTypes::get().add<BoxCollider, CapsuleCollider, SphereCollider, Body, CharacterMover>();
}

std::vector<RayHit> Physics::raycastAll(Vec3 origin, Vec3 direction, float maxDistance) {
    std::vector<RayHit> hits;
    if (direction == kZero || maxDistance <= 0)
        return hits;
    refit();
    const Vec3 unit = glm::normalize(direction);
    for (Collider* collider : colliders)
        if (const auto distance = collider->hull.rayDistance(origin, unit, maxDistance))
            hits.push_back({collider, *distance, origin + unit * *distance});
    // A stable sort leaves hits at equal distances in the order of enabling.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

void Physics::step() {
    refit();
    separateCreatures();
    // Must follow the separation, whose shoves reach the nodes here, and precede the trigger
    // search, which reads travelled.
    for (Body* body : bodies)
        if (body->collider)
            body->finishStep();
    findTriggerContacts();
    contacts.deliver();
}

void Physics::holdBodiesAtWalls() {
    if (std::ranges::none_of(bodies, &Body::hasMovedSinceHeld))
        return;
    refit();
    // Leaves lastStepAt alone, so the next step still sees the whole way travelled.
    for (Body* body : bodies)
        if (body->collider && body->hasMovedSinceHeld())
            body->holdAtWalls();
}

void Physics::remove(Collider& collider) {
    std::erase(colliders, &collider);
    contacts.forget(collider);
}

void Physics::remove(Body& body) {
    std::erase(bodies, &body);
    // From the next refit on, the collider counts as a wall if it is enabled and solid.
    if (body.collider)
        body.collider->body = nullptr;
}

void Physics::refit() {
    // Bodies go first: they claim their colliders, which the loop below must not take for walls.
    // This also fits colliders that are switched off and so missing from the list.
    for (Body* body : bodies)
        body->refit();
    walls.clear();
    for (Collider* collider : colliders) {
        if (collider->body)
            continue;
        collider->hull.fit(collider->worldVolume());
        if (!collider->isTrigger())
            walls.push_back(collider);
    }
}

std::vector<Collider*> Physics::obstacles(const Collider& mover, const Bounds& area, bool withCreatures) const {
    const auto isInTheWay = [&](const Collider* other) {
        // Compares nodes, so that a mover is not blocked by another collider of its own node.
        return other->hull.bounds().overlaps(area) && &other->node() != &mover.node();
    };
    std::vector<Collider*> found;
    if (withCreatures)
        for (Collider* other : colliders)
            if (other->body && !other->isTrigger() && isInTheWay(other))
                found.push_back(other);
    std::ranges::copy_if(walls, std::back_inserter(found), isInTheWay);
    return found;
}

void Physics::noteTouch(Collider& mover, Collider& obstacle) {
    // Walls hold a body even while its collider is off, but such a touch is not reported.
    if (mover.active())
        contacts.note(mover, obstacle);
}

void Physics::separateCreatures() {
    std::vector<Collider*> creatures;
    std::ranges::copy_if(colliders, std::back_inserter(creatures),
                         [](const Collider* collider) { return collider->body && !collider->isTrigger(); });
    // Pushes move the hulls at once, so later pairs and the second round work with the new places.
    for (int round = 0; round < kCrowdRounds; ++round)
        for (auto a = creatures.begin(); a != creatures.end(); ++a)
            for (auto b = a + 1; b != creatures.end(); ++b)
                if ((*a)->hull.bounds().overlaps((*b)->hull.bounds()))
                    separate(**a, **b);
}

void Physics::separate(Collider& a, Collider& b) {
    const auto overlap = a.hull.groundPenetration(b.hull);
    if (!overlap)
        return;
    contacts.note(a, b);
    if (overlap->depth <= kRestingDepth)
        return;

    const bool aGivesWay = a.body->givesWay();
    const bool bGivesWay = b.body->givesWay();
    // At a depth of 0.11 the excess is 0.1: two that give way move 0.05 each, while one facing a
    // body that does not takes the full 0.1. If neither gives way, both stay.
    const Vec3 push = overlap->normal * (overlap->depth - kRestingDepth) * (aGivesWay && bGivesWay ? 0.5f : 1.f);
    if (aGivesWay)
        a.body->push(push);
    if (bGivesWay)
        b.body->push(-push);
}

void Physics::findTriggerContacts() {
    std::vector<Bounds> passedOver;
    passedOver.reserve(colliders.size());
    // Entries share their index with colliders. Each box covers the whole way since the last step,
    // so a fast body is not ruled out too early.
    for (const Collider* collider : colliders)
        passedOver.push_back(collider->hull.bounds().swept(-travelOf(*collider)));

    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider& trigger = *colliders[i];
        if (!trigger.isTrigger())
            continue;
        for (size_t j = 0; j < colliders.size(); ++j) {
            Collider& other = *colliders[j];
            // Two triggers at 0 and 1 are tried when i is 0 and skipped when i is 1. A trigger and
            // a solid collider come up only once, from the trigger's side.
            const bool alreadyTried = j <= i && other.isTrigger();
            if (passedOver[i].overlaps(passedOver[j]) && !alreadyTried && &other.node() != &trigger.node() &&
                metInThisStep(trigger, other))
                contacts.note(trigger, other);
        }
    }
}

Vec3 Physics::travelOf(const Collider& collider) {
    return collider.body ? collider.body->travelled : kZero;
}

/// Looks back along the way the bodies came, since a rolling hero covers several times its own width in one step.
bool Physics::metInThisStep(const Collider& a, const Collider& b) {
    // Only relative motion matters: b is held at its final place while a is moved back along the
    // difference.
    const Vec3 way = travelOf(a) - travelOf(b);
    const int strides = (a.body ? a : b).hull.stridesFor(way);
    // With 4 strides the offsets are 0, -1/4, -1/2 and -3/4 of the way. The full way back is left
    // out, being where the step began.
    for (int i = 0; i < strides; ++i)
        if (a.hull.overlaps(b.hull, way * (-static_cast<float>(i) / static_cast<float>(strides))))
            return true;
    return false;
}

}  // namespace engine
