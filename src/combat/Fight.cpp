#include "combat/Fight.h"

#include "combat/army/ArmyItem.h"
#include "combat/hero/TufkaItem.h"
#include "core/Util.h"
#include "engine/base/Random.h"

using namespace engine;

Node& Fight::player() const {
    return tkItem->node();
}

std::vector<ArmyItem*> Fight::monsters() const {
    std::vector<ArmyItem*> present;
    present.reserve(armyItems.size());
    for (const Ref<ArmyItem>& monster : armyItems)
        if (monster)
            present.push_back(monster.get());
    return present;
}

std::vector<ArmyItem*> Fight::monstersWithin(float radius, Vec3 point) const {
    std::vector<ArmyItem*> near = monsters();
    std::erase_if(near, [=](const ArmyItem* monster) { return glm::distance(monster->position(), point) >= radius; });
    return near;
}

bool Fight::lists(const ArmyItem& monster) const {
    return std::ranges::count(armyItems, &monster, &Ref<ArmyItem>::get) > 0;
}

ArmyItem* Fight::GetNearAmry() {
    constexpr float kFarthestTarget = 100, kEquallyNear = 0.01f;
    const auto distance = [hero = player().position()](const ArmyItem* monster) {
        return Util::CalTwoPositionLen(hero, monster->node().position());
    };

    std::vector<ArmyItem*> candidates = monsters();
    float nearest = kFarthestTarget;
    for (const ArmyItem* monster : candidates)
        nearest = std::min(nearest, distance(monster));
    if (nearest == kFarthestTarget)
        return nullptr;

    std::erase_if(candidates, [&](const ArmyItem* monster) { return distance(monster) - nearest >= kEquallyNear; });
    if (std::ranges::count(candidates, lastAttackArmy.get()) == 0)
        lastAttackArmy = candidates[size_t(randomRange(0, int(candidates.size())))];
    return lastAttackArmy.get();
}

bool Fight::IsPlayerCriing() const {
    return tkItem && tkItem->isCriing();
}

void Fight::AllArmyGetHurtOnce(float damage) {
    for (ArmyItem* monster : monsters())
        monster->OnAttack({.amount = -damage, .isCri = true});
}

// Every monster that may hold a place gives it up, whichever of the bare-hand rows it comes from.
void Fight::ResetCloseMonsAtk() {
    for (const Ref<ArmyItem>& monster : armyItems)
        if (monster)
            monster->ResetCurAtkPos();
    if (tkItem)
        tkItem->ring.ResetOnAttackPos();
}

void Fight::CorrectCloseMonsPos() {
    if (!isCrtCloPos || !tkItem || armyItems.empty())
        return;
    const float radius = AttackRing::radius();
    const Vec3 hero = player().position();
    for (ArmyItem* monster : monsters()) {
        // The push stands in for solid bodies, and a charging monster is none: held at arm's length, it would stay
        // beyond the reach of its own blow, and then hop to the hero's other side.
        if (monster->passesThrough())
            continue;
        const Vec3 place = monster->node().position();
        if (const float distance = glm::distance(place, hero); distance > 0 && distance < radius)
            monster->node().setPosition(withY(hero + radius * (place - hero) / distance, place.y));
    }
}
