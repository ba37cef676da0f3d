// The skills of a run: their three tables have to agree.

#include <algorithm>

#include "config/AbilityLayout.h"
#include "config/rules/RuleTopics.h"

namespace {

// Walks one skill's levels from 1 up and stops at the first gap, so a missing level is told once
// and not again for each level above it.
void checkLevels(FaultReport& report, const CfgAbilityRandom& offer) {
    for (int level = 1; level <= Ability::kTopLevel; ++level) {
        const CfgAbility* row = Ability::rowOf(offer, level);
        // The null test has to come first, as levelOf dereferences the row. A row that reads back
        // as another level counts as missing too.
        if (!report.require(row && Ability::levelOf(*row) == level, placeOf(offer), "CfgAbility lacks level {}", level))
            return;
        report.require(row->name == offer.str && row->type == offer.type, placeOf(*row),
                       "its name and element must be those of its row in CfgAbilityRandom");
    }
}

void checkOffers(FaultReport& report) {
    for (const CfgAbilityRandom& offer : CfgAbilityRandom::rows()) {
        checkLevels(report, offer);
        // The search returns the first row with the name, so of two rows that share one, the first
        // passes and the second is at fault.
        report.require(CfgAbilityRandom::find(&CfgAbilityRandom::str, offer.str) == &offer, placeOf(offer),
                       "another skill has this name");
    }
}

void checkFullSets(FaultReport& report) {
    for (const Element& element : kElements) {
        // The count has to match exactly: a skill too many is refused like one too few.
        const auto skills = std::ranges::count(CfgAbilityRandom::rows(), element.type(), &CfgAbilityRandom::type);
        report.require(skills == Ability::kFullSet, placeOf<CfgAbilityRandom>(), "{} needs {} skills", element.stem,
                       Ability::kFullSet);
    }
}

void checkElements(FaultReport& report) {
    for (const Element& element : kElements)
        report.require(CfgAbilityComb::find(&CfgAbilityComb::type, element.type()), placeOf<CfgAbilityComb>(),
                       "{} has no row", element.stem);
}

}  // namespace

void checkAbilityRules(FaultReport& report) {
    report.judge(placeOf<CfgAbilityRandom>(), checkOffers);
    report.judge(placeOf<CfgAbilityComb>(), checkElements);
}

// The size of the sets is judged only here, so checkAbilityRules alone accepts an element whose
// set is short.
void checkAbilityDesign(FaultReport& report) {
    report.judge(placeOf<CfgAbilityRandom>(), checkFullSets);
}
