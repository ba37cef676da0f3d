/*
 * Fits a Strike to a circle ahead of the monster. The constructor fixes the centre from the row,
 * aim() sizes warning and effect before each blow, and both range tests use the same centre
 * offset.
 */
#include "enemies/skills/SkillCircleControl.h"

#include "config/tables/SkillTables.h"
#include "enemies/Monster.h"

using namespace engine;

namespace {

/// `IsPlayerInHitGrdRange` lets the blow fall this many reaches from its centre: 1.5 times the root of 5.
constexpr float kRadiusPerReach = 3.354102f;

}  // namespace

SkillCircleControl::SkillCircleControl(Monster& owner, const Move& move, const StrikeStyle& style, float reachFactor)
    : Strike(owner, move, style, numbersOf(CfgSkillCircleHit::byId(move.id))),
      row(CfgSkillCircleHit::byId(move.id)),
      reachFactor(reachFactor) {
    const Vec3 centre = kForward * row.center_offset;
    // The warning keeps its own height, while the effect takes that of the centre.
    warning->node().setLocalPosition(withY(centre, warning->node().localPosition().y));
    blowEffect->setLocalPosition(centre);
}

float SkillCircleControl::reach() const {
    return row.hit_radius * reachFactor;
}

bool SkillCircleControl::heroInReach() const {
    return owner.IsPlayerInHitGrdRange(row.center_offset, true);
}

bool SkillCircleControl::hitsHero() const {
    return owner.IsPlayerInHitGrdRange(row.center_offset, false);
}

void SkillCircleControl::aim() {
    // A range of 2 gives a radius of about 6.7. The effect is a child and inherits the monster's
    // scale, so only the warning's radius is multiplied by it.
    const float radius = owner.GetCurAttackRange() * kRadiusPerReach;
    warning->showRound(radius * ownerScale());
    blowEffect->setLocalScale(radius);
}
