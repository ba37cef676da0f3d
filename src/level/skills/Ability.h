#pragma once

#include <algorithm>
#include <array>

#include "config/AbilityLayout.h"

/// One row for each owned skill, at its current level; the one picked or raised last comes last.
using OwnedSkills = std::vector<const CfgAbility*>;

namespace Ability {

inline const CfgAbility& nextLevel(const CfgAbility& ability) {
    return CfgAbility::byId(ability.id + 1);
}

inline bool isCombination(int skillCount) {
    return skillCount == kSmallSet || skillCount == kFullSet;
}

inline int countOf(const OwnedSkills& owned, int type) {
    return int(std::ranges::count(owned, type, &CfgAbility::type));
}

/// The owned level of the skill with that name, or null.
inline const CfgAbility* find(const OwnedSkills& owned, const std::string& name) {
    const auto entry = std::ranges::find(owned, name, &CfgAbility::name);
    return entry == owned.end() ? nullptr : *entry;
}

}  // namespace Ability
