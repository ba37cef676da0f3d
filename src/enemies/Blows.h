#pragma once

#include "combat/army/ArmyItem.h"

// What the monsters' skills, telegraphs and projectiles all need.

engine::Vec3 heroPosition();
/// From a point to the hero, height included.
float heroDistance(engine::Vec3 point);
bool belongsToHero(const engine::Collider& collider);
/// A hit whose damage was rolled earlier.
void hurtHero(float damage, AttackType type = AttackType::Other, LivingItem* attacker = nullptr);
/// The hero or, for the hero, every live monster.
std::vector<LivingItem*> foesOf(const LivingItem& creature);
/// Hits each of the attacker's foes that is no further than `radius` from the centre.
void strikeArea(LivingItem& attacker, engine::Vec3 centre, float radius, float dmgTimes);

/// What the run's element combinations add to the factor on missiles' speed; 0 or less.
float missileSpeedBonus();
/// Lets the tutorial teach the roll, if it is waiting for a shot to dodge.
void announceShot();

/// Silent for an empty name.
void playSound(std::string_view name);
/// Shows an effect and plays it from the start.
void playEffect(engine::Node& effect);
