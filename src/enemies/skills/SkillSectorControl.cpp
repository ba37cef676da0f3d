#include "enemies/skills/SkillSectorControl.h"

#include "combat/SkillConfigManage.h"
#include "core/Util.h"
#include "enemies/Monster.h"
#include "engine/content/ContentError.h"

using namespace engine;

SkillSectorControl::SkillSectorControl(Monster& owner, const Move& move, const StrikeStyle& style)
    : Strike(owner, move, style, numbersOf(CfgSkillSectorhit::byId(move.id))), row(CfgSkillSectorhit::byId(move.id)) {
    Node* chosen = owner.node().find(warningOf(row));
    if (!chosen)
        throw ContentError(row.place(), fmt::format("its hit_angle of {} calls for the warning \"{}\", which {} lacks",
                                                    row.hit_angle, warningOf(row), owner.node().name));
    warning.emplace(*chosen);
}

const char* SkillSectorControl::warningOf(const CfgSkillSectorhit& row) {
    constexpr int kWideAngle = 120;
    return row.hit_angle == kWideAngle ? "hintObj2" : "hintObj1";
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
