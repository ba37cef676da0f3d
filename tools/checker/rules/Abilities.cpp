// The skills of a run: their three tables have to agree, and every picture that the pick names has to exist.

#include <algorithm>

#include "checker/Topics.h"
#include "core/ResManager.h"
#include "level/skills/Ability.h"

namespace checker {
namespace {

void checkSkill(Report& report, const CfgAbilityRandom& offer) {
    for (int level = 1; level <= Ability::kTopLevel; ++level) {
        const CfgAbility* row = CfgAbility::find(offer.skillid + level - 1);
        if (!report.require(row && Ability::levelOf(*row) == level, placeOf(offer), "CfgAbility lacks level {}", level))
            return;
        report.require(row->name == offer.str && row->type == offer.type, placeOf(*row),
                       "its name and element must be those of its row in CfgAbilityRandom");
        for (const std::string& picture :
             {"Skill_SkillsIcon/" + row->icon, fmt::format("Skill_Skills/{}", Ability::groupOf(*row))})
            report.require(ResManager::LoadUISprite(picture), placeOf(*row), "there is no sprite {}", picture);
    }
    report.require(CfgAbilityRandom::find(&CfgAbilityRandom::str, offer.str) == &offer, placeOf(offer),
                   "another skill has this name");
}

}  // namespace

void checkAbilities(Report& report) {
    for (const CfgAbilityRandom& offer : CfgAbilityRandom::rows()) {
        report.require(offer.type >= 1 && offer.type <= std::ssize(kElements), placeOf(offer),
                       "there is no such element");
        checkSkill(report, offer);
    }
    for (const Element& element : kElements) {
        const auto skills = std::ranges::count(CfgAbilityRandom::rows(), element.type(), &CfgAbilityRandom::type);
        report.require(skills == Ability::kFullSet, placeOf<CfgAbilityRandom>(), "{} needs {} skills", element.stem,
                       Ability::kFullSet);
        report.require(CfgAbilityComb::find(&CfgAbilityComb::type, element.type()), placeOf<CfgAbilityComb>(),
                       "{} has no row", element.stem);
    }
}

}  // namespace checker
