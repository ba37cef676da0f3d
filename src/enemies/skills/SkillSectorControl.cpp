#include "enemies/skills/SkillSectorControl.h"

#include "combat/SkillConfigManage.h"
#include "core/Util.h"
#include "enemies/Monster.h"

using namespace engine;

SkillSectorControl::SkillSectorControl(Monster& owner, const Move& move, const StrikeStyle& style)
    : Strike(owner, move, style, numbersOf(CfgSkillSectorhit::byId(move.id))), row(CfgSkillSectorhit::byId(move.id)) {
    constexpr int kWideAngle = 120;
    warning.emplace(owner.node().at(row.hit_angle == kWideAngle ? "hintObj2" : "hintObj1"));
}

float SkillSectorControl::reach() const {
    return Util::CalSetorActScl(row.hit_radius, ownerScale()) * SkillConfigManage::setorRangeRate;
}

bool SkillSectorControl::heroInReach() const {
    return owner.IsPlayerInSetorRange(float(row.hit_angle));
}

void SkillSectorControl::aim() {
    const float radius = owner.GetCurAttackRange();
    warning->showRound(radius * ownerScale(), float(row.hit_angle));
    blowEffect->setLocalScale(radius);
}
