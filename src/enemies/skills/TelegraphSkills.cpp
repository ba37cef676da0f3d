/*
 * Starts each skill on the monster's side, then hands a telegraph the skill itself and its move
 * id. The skill lasts until SkillHintOver is called on it, which ends it. Cooldowns and reaches
 * are looked up in the config tables by the same id at each call.
 */
#include "enemies/skills/TelegraphSkills.h"

#include "config/tables/SkillTables.h"
#include "enemies/Monster.h"
#include "enemies/hints/SkillHintExtension.h"

LivingItem& TelegraphSkill::caster() const {
    return owner;
}

float SkillPinwheelControl::coolTime() const {
    return CfgSkillBigPinwheel::byId(move.id).cool_time;
}

// Stops 2 short of the damage radius, so that a radius of 6 gives a reach of 4.
float SkillPinwheelControl::reach() const {
    constexpr float kInsideRim = 2;
    return CfgSkillBigPinwheel::byId(move.id).dmg_radius - kInsideRim;
}

void SkillPinwheelControl::begin() {
    faceHero();
    windUp();
    SkillHintExtension::SkillHint_bigPinwheel(*this, move.id);
}

float SkillBurstControl::coolTime() const {
    return CfgSkillBurstShoot::byId(move.id).cool_time;
}

float SkillBurstControl::reach() const {
    return CfgSkillBurstShoot::byId(move.id).range;
}

void SkillBurstControl::begin() {
    faceHero();
    windUp();
    SkillHintExtension::SkillHint_dartle(*this, move.id);
}

float SkillAreaControl::coolTime() const {
    return CfgSkillAreaHit::byId(move.id).cool_time;
}

void SkillAreaControl::begin() {
    owner.isAtking = true;
    windUp();
    if (aim == Aim::AtHero)
        SkillHintExtension::SkillHint_vecticle(*this, move.id);
    else
        SkillHintExtension::SkillHint_random(*this, move.id);
}
