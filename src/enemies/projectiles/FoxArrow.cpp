/*
 * Carries the damage and the shooter of one flight, and names the shooter in a blow only while the
 * claim on it holds.
 */
#include "enemies/projectiles/FoxArrow.h"

#include "enemies/Blows.h"

using namespace engine;

void FoxArrow::arm(LivingItem& shooter, float hitDamage) {
    damage = hitDamage;
    livingItem = shooter;
    shootersLife.emplace(shooter);
}

void FoxArrow::onTriggerEnter(Collider& other) {
    // Before the first arm() there is no claim, and contact does nothing.
    if (shootersLife && belongsToHero(other))
        hurtHero(damage, AttackType::Ranged, shootersLife->holds() ? livingItem.get() : nullptr);
}
