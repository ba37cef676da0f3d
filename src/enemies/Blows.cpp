/*
 * Gives enemy code its shortcuts to the present fight: where the hero is, whom a creature may hit,
 * and how a hit, a sound or an effect is set off. strikeArea builds on foesOf, and the hero's
 * position is read anew on each call.
 */
#include "enemies/Blows.h"

#include "combat/buffs/BuffManage.h"
#include "combat/hero/TufkaItem.h"
#include "core/Util.h"
#include "core/audio/AudioManager.h"
#include "engine/physics/Collider.h"

using namespace engine;

Vec3 heroPosition() {
    return Fight::get().player().position();
}

float heroDistance(Vec3 point) {
    return glm::distance(point, heroPosition());
}

bool belongsToHero(const Collider& collider) {
    // The match is by exact node name, so renaming the hero's node breaks it.
    return collider.node().name == "tufka(Clone)";
}

void hurtHero(float damage, AttackType type, LivingItem* attacker) {
    // Damage is passed as a negative amount without its decimals: 12.7 becomes -12.
    Fight::get().tkItem->OnAttack({.amount = -std::trunc(damage), .attackType = type, .attacker = attacker});
}

std::vector<LivingItem*> foesOf(const LivingItem& creature) {
    if (!creature.isHero())
        return {Fight::get().tkItem.get()};
    const std::vector<ArmyItem*> monsters = Fight::get().monsters();
    return {monsters.begin(), monsters.end()};
}

void strikeArea(LivingItem& attacker, Vec3 centre, float radius, float dmgTimes) {
    // A foe exactly at the radius is hit; the distance is taken to its position, height included.
    for (LivingItem* foe : foesOf(attacker))
        if (glm::distance(foe->position(), centre) <= radius)
            attacker.strike(*foe, dmgTimes, AttackType::Other);
}

float missileSpeedBonus() {
    return BuffManage::GetMissDnSpdRate(Fight::get().combid());
}

void announceShot() {
    constexpr int kDodgeLesson = 2;
    Fight::get().ShowNovGuide(kDodgeLesson);
}

void playSound(std::string_view name) {
    if (!name.empty())
        AudioManager::Instance().PlayAudio(name);
}

void playEffect(Node& effect) {
    effect.show();
    Util::RePlayParticleSystem(effect);
}
