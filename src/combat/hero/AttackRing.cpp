#include "combat/hero/AttackRing.h"

#include "combat/army/ArmyItem.h"
#include "engine/scene/Scene.h"

using namespace engine;

float AttackRing::radius() {
    return ArmyItem::GetMonsterAttackDis(1);
}

void AttackRing::attachTo(Node& heroNode) {
    hero = heroNode;
    Node& first = hero->at("atkPoss/sp1");
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].marker = i == 0 ? first : instantiate(first, first.parent());
        slots[i].marker->name = fmt::format("sp{}", i + 1);
    }
}

bool AttackRing::SetFirstAttackPos(const Node& army) {
    if (!AttackPosIsEmpty())
        return false;
    const float bearing = yawOf(army.position() - hero->position());
    const float apart = 360.0f / float(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].position = hero->position() + fromYaw(bearing + apart * float(i)) * kForward * radius();
        slots[i].marker->setPosition(slots[i].position);
    }
    slots.front().taken = true;
    return true;
}

std::optional<AttackRing::Place> AttackRing::GetCanAttackPos(const Node& army) {
    constexpr float kFarthestPlace = 100;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].holder == &army)
            ResetOneAtkPos(int(i));
    if (AttackPosIsEmpty())
        return std::nullopt;

    Slot* best = nullptr;
    float nearest = kFarthestPlace;
    for (Slot& slot : slots) {
        if (const float distance = glm::distance(slot.position, army.position()); !slot.taken && distance < nearest) {
            best = &slot;
            nearest = distance;
        }
    }
    if (!best)
        return std::nullopt;
    best->taken = true;
    best->holder = &army;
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
