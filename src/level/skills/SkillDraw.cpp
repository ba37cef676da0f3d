/*
 * Picks up to three distinct skill rows for a pick, turns them into offers and chooses the card to
 * highlight. RandomSkill draws in two steps, first an element by skillweight and then a row of
 * that element by SkillWeight, so the size of an element's pool does not affect its odds. offersOf
 * then compares the rows with the owned skills to find the level offered and its recommendation,
 * and highlight works on those offers. Everything is computed from the referenced OwnedSkills at
 * the time of the call, so that object must outlive the SkillDraw.
 */
#include "level/skills/SkillDraw.h"

#include <algorithm>

#include "config/tables/GeneralTables.h"
#include "core/log/Debugger.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {

using Rows = std::vector<const CfgAbilityRandom*>;

/// One of the items, each as likely as its weight. There must be some weight. Weights as large as an int add up past
/// it, so the lot is drawn wide.
template <class Items, class Weigh>
auto drawWeighted(const Items& items, Weigh weigh) {
    std::int64_t total = 0;
    for (const auto& item : items)
        total += weigh(item);
    // With weights 3 and 1 the total is 4: lots 0 to 2 fall below zero at the first item, lot 3 at
    // the second. An item of weight 0 cannot push the lot below zero, so it is never picked.
    std::int64_t lot = Random::get().below(total);
    return *std::ranges::find_if(items, [&](const auto& item) { return (lot -= weigh(item)) < 0; });
}

template <class Key>
bool allAlike(const std::vector<SkillOffer>& offers, Key key) {
    // Looks for two neighbours whose keys differ; a list of one or none has no such pair and
    // counts as alike.
    return std::ranges::adjacent_find(offers, std::not_equal_to(), key) == offers.end();
}

}  // namespace

int SkillDraw::skillweight(int type) const {
    // The count includes the skill about to be gained. After one refresh, an element that would
    // complete a combination weighs 3 against 1 for the others.
    return Ability::isCombination(Ability::countOf(owned, type) + 1) ? randomtime + 2 : 1;
}

int SkillDraw::SkillWeight(const CfgAbilityRandom& row) const {
    const CfgAbility* mine = Ability::find(owned, row.str);
    const int level = mine ? Ability::levelOf(*mine) : 1;
    if (level == Ability::kTopLevel)
        return 0;
    // A skill not yet owned is weighed as level 1 and loses nothing. With a base of 100 and a loss
    // of 30 per level, level 3 weighs 40; the floor of 0 takes a skill out of the draw.
    const std::int64_t base = CfgCommon::whole(CommonId::SkillBaseWeight);
    const std::int64_t lost = std::int64_t(level - 1) * CfgCommon::whole(CommonId::SkillWeightPerLevel);
    return int(std::max<std::int64_t>(0, base - lost));  // no more than the base
}

Rows SkillDraw::RandomSkill() const {
    std::array<Rows, kElements.size()> poolByElement;
    int drawable = 0;
    for (const CfgAbilityRandom& row : CfgAbilityRandom::rows()) {
        Debugger::Log("SkillWeight: {}", SkillWeight(row));
        if (SkillWeight(row) > 0) {
            // Element types count from 1, array slots from 0.
            poolByElement[size_t(Element::of(row).type() - 1)].push_back(&row);
            ++drawable;
        }
    }

    Rows drawn;
    // Capping the goal at the number of drawable rows lets the loop end when fewer than three are
    // left, since empty pools and repeats are simply drawn again.
    while (std::ssize(drawn) < std::min(kCards, drawable)) {
        const int type = drawWeighted(kElements, [this](const Element& e) { return skillweight(e.type()); }).type();
        const Rows& pool = poolByElement[size_t(type - 1)];
        // drawWeighted needs some weight, which an empty pool cannot give; the element is drawn
        // afresh.
        if (pool.empty())
            continue;
        const CfgAbilityRandom* row = drawWeighted(pool, [this](const auto* each) { return SkillWeight(*each); });
        if (std::ranges::find(drawn, row) == drawn.end())
            drawn.push_back(row);
    }
    return drawn;
}

std::vector<SkillOffer> SkillDraw::offersOf(const Rows& rows) const {
    using enum SkillOffer::Recommendation;
    std::vector<SkillOffer> offers;
    for (const CfgAbilityRandom* row : rows) {
        const CfgAbility* first = CfgAbility::find(row->skillid);
        if (!first)
            continue;
        // Matched by name, because the owned entry may be another level than the row's own
        // skillid.
        const CfgAbility* mine = Ability::find(owned, first->name);
        const int others = Ability::countOf(owned, first->type) - (mine ? 1 : 0);
        if (mine) {
            Debugger::Log("-------item.id2-------: {}", first->id);
            Debugger::Log("-------item.text2------: {}", first->text);
            // Relies on there being a next level, which holds for rows from RandomSkill, as it
            // leaves out top-level skills.
            offers.push_back({row, &Ability::nextLevel(*mine), Upgrade});
        } else {
            offers.push_back({row, first, Ability::isCombination(others + 1) ? Combination : None});
        }
        Debugger::Log("----times----: {}", others);
    }
    return offers;
}

int SkillDraw::highlight(const std::vector<SkillOffer>& offers) {
    const auto priority = [](const SkillOffer& offer) { return offer.row->priority; };
    // The first of several equals wins, and priority is not consulted between them: None, Upgrade,
    // Upgrade gives index 1 whatever their priorities.
    if (!allAlike(offers, &SkillOffer::recommendation))
        return int(std::ranges::max_element(offers, {}, &SkillOffer::recommendation) - offers.begin());
    if (!allAlike(offers, priority))
        return int(std::ranges::min_element(offers, {}, priority) - offers.begin());
    return randomRange(0, int(offers.size()));
}
