/*
 * Shares out eight places on a circle around the hero among the monsters that attack him.
 * `SetFirstAttackPos` fixes the circle in the world and can do so only while no place is taken;
 * after that `GetCanAttackPos` gives out the rest. Every request or check first frees the places
 * held too long, so expiry needs no step of its own. The slots keep holders as bare addresses for
 * comparison.
 */
#include "combat/hero/AttackRing.h"

#include "combat/army/ArmyItem.h"
#include "config/NamedRows.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/time/GameTime.h"

using namespace engine;

float AttackRing::radius() {
    return ArmyItem::GetMonsterAttackDis(NamedRows::kCrowdKeeper);
}

void AttackRing::attachTo(Node& heroNode) {
    hero = heroNode;
    // The first slot uses the marker that is already there, and the other seven are copies of it
    // under the same parent.
    Node& first = hero->at("atkPoss/sp1");
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].marker = i == 0 ? first : instantiate(first, first.parent());
        slots[i].marker->name = fmt::format("sp{}", i + 1);
    }
}

bool AttackRing::SetFirstAttackPos(const Node& army) {
    giveBackUnreached();
    if (!AttackPosIsEmpty())
        return false;
    const float bearing = yawOf(army.position() - hero->position());
    // Eight slots lie 45 degrees apart, so with the monster at a bearing of 30 the places are at
    // 30, 75, 120 and so on.
    const float apart = 360.0f / float(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        slot.position = hero->position() + fromYaw(bearing + apart * float(i)) * kForward * radius();
        slot.marker->setPosition(slot.position);
        // The walls were tested for the old position, so the answer must be forgotten whenever a
        // place moves.
        slot.reachable.reset();
    }
    slots[kFirstPlace].reachable = true;  // its monster stands there
    take(slots[kFirstPlace], army, now());
    return true;
}

std::optional<AttackRing::Place> AttackRing::GetCanAttackPos(const Node& army) {
    giveBackUnreached();
    // The earliest time among the places it held is carried over, so asking again can't extend the
    // limit. A monster that took a place at second 10 and swaps it at 12 still loses the new one
    // at 13.
    double since = now();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].holder == &army) {
            since = std::min(since, slots[i].since);
            ResetOneAtkPos(int(i));
        }
    }
    // Tested after the monster's own places are freed: if it was the last holder, it gets nothing
    // here and the ring has to be laid out again around the hero's present position.
    if (AttackPosIsEmpty())
        return std::nullopt;

    Slot* best = nearestFree(army.position());
    if (!best)
        return std::nullopt;
    take(*best, army, since);
    return Place{best->position, int(best - slots.data())};
}

void AttackRing::ResetOneAtkPos(int index) {
    if (index < 0)
        return;
    Slot& slot = slots.at(size_t(index));
    slot.taken = false;
    slot.holder = nullptr;
}

void AttackRing::ResetOnAttackPos() {
    for (size_t i = 0; i < slots.size(); ++i)
        ResetOneAtkPos(int(i));
}

bool AttackRing::AttackPosIsEmpty() const {
    return std::ranges::none_of(slots, &Slot::taken);
}

// An overdue holder is dropped before the comparison, so the answer can turn false with no other
// call in between. A negative index is simply not held, while one past the last slot throws.
bool AttackRing::holds(int index, const Node& army) {
    giveBackUnreached();
    return index >= 0 && slots.at(size_t(index)).holder == &army;
}

double AttackRing::now() {
    return GameTime::get().now();
}

// A place is looked at for walls only when it is about to be given out, for a ring lives a single step while the
// hero walks.
AttackRing::Slot* AttackRing::nearestFree(Vec3 point) {
    constexpr float kFarthestPlace = 100;
    // Each round either returns or marks one more slot as unreachable, which the next round skips,
    // so the loop ends after a handful of ray tests at most.
    for (;;) {
        Slot* best = nullptr;
        float nearest = kFarthestPlace;
        for (Slot& slot : slots) {
            const float distance = glm::distance(slot.position, point);
            // An empty `reachable` also differs from false, so places not yet tested stay
            // candidates.
            if (!slot.taken && slot.reachable != false && distance < nearest) {
                best = &slot;
                nearest = distance;
            }
        }
        if (!best)
            return nullptr;
        if (!best->reachable.has_value())
            best->reachable = !isBehindWall(best->position);
        if (*best->reachable)
            return best;
    }
}

// Asks only the walls, since a ray through the whole crowd would cost as much as a monster's step. From the knee, as
// the monsters' own rays: one along the ground could slip under a wall that stands on it.
bool AttackRing::isBehindWall(Vec3 place) const {
    Node* borders = Fight::get().GetCurLevBorders();
    if (!borders)
        return false;
    // The ray is level and as long as the way to the place, so a wall beyond the place doesn't
    // count.
    const Vec3 across = withY(place - hero->position(), 0);
    for (Node& bar : borders->children())
        if (Collider* wall = bar.get<Collider>();
            wall && wall->active() && wall->rayDistance(hero->position() + kUp, across, glm::length(across)))
            return true;
    return false;
}

void AttackRing::take(Slot& slot, const Node& army, double since) {
    slot.taken = true;
    slot.holder = &army;
    slot.since = since;
}

void AttackRing::giveBackUnreached() {
    // The limit is inclusive: at second 13 a place taken at 10 is freed, and one taken at 10.5
    // stays.
    const double late = now() - kSecondsToReach;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].taken && slots[i].since <= late)
            ResetOneAtkPos(int(i));
}
