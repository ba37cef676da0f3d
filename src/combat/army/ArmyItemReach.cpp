/*
 * Tells whether the hero is within reach, and moves the monster away while its attack cooldown
 * runs. StartAdjAtkPos chooses the point; each AdjPosUpdate then takes a step through
 * ProcessAdjAtkPos, until the monster arrives or the cooldown ends. IsPlayerInRange also remembers
 * its last answer, so asking it changes state.
 */
#include "combat/army/ArmyItem.h"
#include "config/Saturated.h"
#include "core/Util.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

Vec3 heroPosition() {
    return Fight::get().player().position();
}

}  // namespace

bool ArmyItem::IsPlayerInRange() {
    constexpr float kHardlyMoved = 0.1f;
    const float distance = Util::CalTwoPositionLen(position(), heroPosition());
    // In whole steps, as far as the int goes: a monster's reach may be set wider than that.
    if (Saturated::truncated(distance) <= Saturated::truncated(GetCurAttackRange())) {
        // A distance of 3.9 is within a reach of 3.2, as both truncate to 3; 4.0 is not.
        lastPlayerDis = distance;
        return lastAtk = true;
    }
    // The stored distance is not updated here, so slow drifting cannot stretch the reach. After
    // 3.95 with a reach of 3, 4.02 still holds and 4.06 does not. Once false, it stays so until
    // the hero is truly in reach.
    return lastAtk = lastAtk && std::abs(distance - lastPlayerDis) < kHardlyMoved;
}

bool ArmyItem::IsPlayerInSetorRange(float atkSetorAng) const {
    const Vec3 hero = heroPosition();
    // The angle is the whole sector: 90 allows 45 degrees to either side.
    return glm::length(flat(node().toLocal(hero))) <= GetCurAttackRange() &&
           angleBetween(hero - position(), node().localRotation() * kForward) <= atkSetorAng / 2;
}

bool ArmyItem::IsPlayerInHitGrdRange(float hitGrdOffset, bool isSkill) const {
    constexpr float kBlowRadius = 1.5f;
    const Vec3 hero = flat(node().toLocal(heroPosition()));
    const float reach = GetCurAttackRange();
    // A skill covers a circle around the monster, a plain blow one centred ahead of it. With reach
    // 2 and offset 2, that is radius 4 around itself, or radius 3 around a point 2 ahead.
    if (isSkill)
        return glm::length(hero) <= reach + hitGrdOffset;
    return Util::IsPointInCircle(hero, kForward * hitGrdOffset, kBlowRadius * reach, kBlowRadius * reach);
}

void ArmyItem::UpdateRotToPlayer() {
    if (isUpdateRot && !isAtking)
        node().lookAt(heroPosition());
}

// It first thinks of a few steps to the side; as that is nearly always too near, it makes for the hero's far side.
void ArmyItem::StartAdjAtkPos() {
    constexpr float kSafeDistance = 30;
    const Vec3 hero = heroPosition();
    const float steps = randomRange(2.0f, 5.0f);
    const float bearing = angleBetween(kForward, position() - hero);
    const float heading = glm::radians(randomRange(bearing + 30, bearing + 150));

    Vec3 point = position() + steps * Vec3(std::sin(heading), 0, std::cos(heading));
    // A point 5 east of the hero becomes one 30 west of him. The check for 0 prevents a division
    // by zero.
    if (const float distance = glm::distance(point, hero); distance > 0 && distance < kSafeDistance)
        point = withY(hero + (hero - point) / distance * kSafeDistance, point.y);

    isAdjAtkPos = true;
    adjAtkEndPos = point;
    if (const Ref<Node>& marker = Fight::get().testBall)
        marker->setPosition(point);
}

bool ArmyItem::AdjPosUpdate() {
    // The end of the cooldown breaks off a retreat even short of its goal.
    if (!IsAttackCD())
        isAdjAtkPos = false;
    else if (isAdjAtkPos)
        ProcessAdjAtkPos();
    return !IsAttackCD();
}

void ArmyItem::ProcessAdjAtkPos(const Callback& onArrival) {
    constexpr float kArrived = 1;
    GoTowardArmy(adjAtkEndPos);
    if (glm::distance(position(), adjAtkEndPos) >= kArrived)
        return;
    // Cleared before the callback, so that onArrival can start another retreat.
    isAdjAtkPos = false;
    PlayStand();
    node().lookAt(heroPosition());
    if (onArrival)
        onArrival();
}

void ArmyItem::MonsTriBorderDeal(Collider& collider, int runState, const Callback& then) {
    constexpr float kBackMapSeconds = 0.5f;
    if (curAniState != runState)
        return;
    collider.setEnabled(false);
    isBackMap = true;
    // Only the flag comes back by itself; this timer leaves the collider off.
    bordTmr.replace(after(kBackMapSeconds, [this] { isBackMap = false; }));
    if (then)
        then();
}

bool ArmyItem::passesThrough() const {
    const Collider* body = node().get<Collider>();
    return body && body->isTrigger();
}
