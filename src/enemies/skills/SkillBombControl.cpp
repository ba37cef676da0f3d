/*
 * Throws a bomb in a curve and keeps the skill going until it explodes. begin() fixes the target
 * and starts `atkTmr`, BombCurveDeal() empties the hand and passes the throw to HouziBombManage,
 * and onExplosion() refills the hand and ends the skill.
 */
#include "enemies/skills/SkillBombControl.h"

#include "config/NamedRows.h"
#include "config/tables/SkillTables.h"
#include "enemies/Blows.h"
#include "enemies/Monster.h"
#include "enemies/projectiles/HouziBombManage.h"
#include "engine/anim/Animator.h"

using namespace engine;

namespace {

constexpr float kWindUpSeconds = 1.2f;

/// The bomb in the hand, on whichever bone the model has it.
Node* findHeldBomb(Node& monster) {
    // The visit does not stop at a match, so the last node of that name wins, and null comes back
    // if there is none.
    Node* bomb = nullptr;
    monster.visit([&](Node& node) {
        if (node.name == "oriBomb")
            bomb = &node;
    });
    return bomb;
}

}  // namespace

SkillBombControl::SkillBombControl(Monster& owner, const Move& move)
    : Skill(owner, move), oriBombObj(findHeldBomb(owner.node())), bombPosTsf(owner.node().at("bombPos")) {}

float SkillBombControl::reach() const {
    return HouziBomb::skill().curve_distance;
}

void SkillBombControl::begin() {
    faceHero();
    owner.animator().setTrigger(kAttackTrigger);
    // The target is taken now and not when the timer fires, which gives the hero 1.2 seconds to
    // leave the spot.
    atkTmr.replace(owner.after(kWindUpSeconds, [this, target = heroPosition()] { BombCurveDeal(target); }));
}

void SkillBombControl::BombCurveDeal(Vec3 target) {
    if (isThrowBombing)
        return;
    setThrown(true);
    announceShot();
    // The flight time depends on the full reach, not on the real distance: a reach of 10 at speed
    // 5 takes 2 seconds even to a target 3 away. The explosion may come after the monster is gone,
    // so the claim is tested before the skill is touched.
    HouziBombManage::Instance().ThrowBomb({.staPos = bombPosTsf->position(),
                                           .endPos = withY(target, LivingItem::curMapPosY),
                                           .attack = owner.CalCritHuntVal(),
                                           .flyTm = reach() / CfgMissile::byId(NamedRows::kBombMissile).speed,
                                           .onExplosion = [this, life = Claim(owner)] {
                                               if (life.holds())
                                                   onExplosion();
                                           }});
}

void SkillBombControl::onExplosion() {
    // After a death the hand stays empty and `isThrowBombing` stays set until reset() at the next
    // spawn.
    if (owner.isDead)
        return;
    setThrown(false);
    end();
}

void SkillBombControl::setThrown(bool value) {
    isThrowBombing = value;
    oriBombObj->setActive(!value);
}
