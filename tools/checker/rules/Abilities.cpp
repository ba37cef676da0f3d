// Every picture that the skill pick names has to exist.

#include "checker/Topics.h"
#include "config/AbilityLayout.h"
#include "core/ResManager.h"

namespace checker {

// Goes through each offer at every level from 1 to the top and skips a level that has no row. Each
// row needs two sprites: its own icon and the picture of its group.
void checkAbilities(Report& report) {
    for (const CfgAbilityRandom& offer : CfgAbilityRandom::rows())
        for (int level = 1; level <= Ability::kTopLevel; ++level)
            if (const CfgAbility* row = Ability::rowOf(offer, level))
                for (const std::string& picture :
                     {"Skill_SkillsIcon/" + row->icon, fmt::format("Skill_Skills/{}", Ability::groupOf(*row))})
                    report.require(ResManager::LoadUISprite(picture), placeOf(*row), "there is no sprite {}", picture);
}

}  // namespace checker
