/*
 * Reads the newest skill's buff from the fight's own list, so that list must be updated first.
 */
#include "level/skills/RandomSkillList.h"

#include "combat/Fight.h"
#include "config/tables/LevelTables.h"

int RandomSkillList::SetBuffId() {
    const auto& owned = Fight::get().mycfgAbilities;
    return owned.empty() ? -1 : owned.back()->buff;
}
