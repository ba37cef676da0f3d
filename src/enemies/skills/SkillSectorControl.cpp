/*
 * Fits a Strike to a sector ahead of the monster. The constructor picks the warning by the row's
 * angle, and aim() sizes it and the effect before each blow. As `hitsHero()` is not overridden,
 * the blow lands by the same test that lets the skill start.
 */
#include "enemies/skills/SkillSectorControl.h"

#include "combat/SkillConfigManage.h"
#include "config/SectorWarnings.h"
#include "config/rules/Column.h"
#include "core/Util.h"
#include "enemies/Monster.h"
#include "engine/content/ContentError.h"

using namespace engine;

// The base class is built before `row` is set, so its numbers need a lookup of their own.
SkillSectorControl::SkillSectorControl(Monster& owner, const Move& move, const StrikeStyle& style)
    : Strike(owner, move, style, numbersOf(CfgSkillSectorhit::byId(move.id))), row(CfgSkillSectorhit::byId(move.id)) {
    Node* chosen = owner.node().find(warningOf(row));
    if (!chosen)
        throw ContentError(COLUMN(CfgSkillSectorhit, hit_angle).placeIn(row),
                           SectorWarnings::lacked(row.hit_angle, modelOf(owner.node()), [&](std::string_view child) {
                               return owner.node().find(child) != nullptr;
                           }));
    // This replaces a warning that Strike may have made from the Move.
    warning.emplace(*chosen);
}

std::string_view SkillSectorControl::modelOf(const Node& monster) {
    constexpr std::string_view kCopy = "(Clone)";
    // The result points into the monster's own name, so it holds only while that name is
    // unchanged. "Fox(Clone)" gives "Fox".
    std::string_view name = monster.name;
    if (name.ends_with(kCopy))
        name.remove_suffix(kCopy.size());
    return name;
}

const char* SkillSectorControl::warningOf(const CfgSkillSectorhit& row) {
    return SectorWarnings::forAngle(row.hit_angle);
}

float SkillSectorControl::reach() const {
    return Util::CalSetorActScl(row.hit_radius, ownerScale()) * SkillConfigManage::setorRangeRate;
}

bool SkillSectorControl::heroInReach() const {
    return owner.IsPlayerInSetorRange(float(row.hit_angle));
}

void SkillSectorControl::aim() {
    const float radius = owner.GetCurAttackRange();
    // At scale 2 a range of 3 shows a warning of 6; the effect gets 3 and inherits the scale.
    warning->showRound(radius * ownerScale(), float(row.hit_angle));
    blowEffect->setLocalScale(radius);
}
