#pragma once

#include <array>

#include "config/Saturated.h"
#include "config/tables/LevelTables.h"

// A row of CfgAbility is one level of one skill. Its id is the skill's group x 100 + level - 1.

/// The elements, as the tables' `type` columns number them.
enum class SkillIcons { fire = 1, ice, thunder, poison };

/// How an element is spelled here and there.
struct Element {
    SkillIcons id;
    const char* stem;        ///< in the names of pictures and sounds
    const char* character;   ///< for the player
    const char* reportedAs;  ///< for analytics

    int type() const { return int(id); }
    /// Throws for a number that is no element.
    static const Element& of(int type);
    /// The element of a row's `type`, which refuses the row if it names none.
    template <class Row>
    static const Element& of(const Row& row);
};

inline constexpr std::array<Element, 4> kElements = {{{SkillIcons::fire, "fire", "火", "Fire"},
                                                      {SkillIcons::ice, "ice", "冰", "Ice"},
                                                      {SkillIcons::thunder, "thunder", "雷", "Bolt"},
                                                      {SkillIcons::poison, "poison", "毒", "Posin"}}};

inline const Element& Element::of(int type) {
    return kElements.at(size_t(type - 1));
}

template <class Row>
const Element& Element::of(const Row& row) {
    return kElements[size_t(row.within("type", row.type, 1, int(kElements.size())) - 1)];
}

namespace Ability {

inline constexpr int kIdsPerGroup = 100, kTopLevel = 4;
/// So many skills of one element make a combination.
inline constexpr int kSmallSet = 3, kFullSet = 6;

inline int levelOf(const CfgAbility& ability) {
    return ability.id % kIdsPerGroup + 1;
}

inline int groupOf(const CfgAbility& ability) {
    return ability.id / kIdsPerGroup;
}

/// The row of the offer's skill at `level`, or none. A skill numbered near the int's top has no levels beyond it.
inline const CfgAbility* rowOf(const CfgAbilityRandom& offer, int level) {
    const std::int64_t id = std::int64_t{offer.skillid} + level - 1;
    return id <= Saturated::kMost ? CfgAbility::find(int(id)) : nullptr;
}

}  // namespace Ability
