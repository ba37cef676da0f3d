/*
 * Keeps the fixed table of players and looks one up by its exact name.
 */
#include "campaign/Habits.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr Habits kPlayers[] = {
    {.name = "full", .tutorial = true, .upgrades = true, .touches = true},
    {.name = "no-upgrades", .tutorial = true, .upgrades = false, .touches = true},
    {.name = "no-touches", .tutorial = false, .upgrades = false, .touches = false},
};

}  // namespace

const Habits* habitsNamed(std::string_view name) {
    const auto* found = std::ranges::find(kPlayers, name, &Habits::name);
    // Points into the static table, so the caller owns nothing and the pointer stays valid.
    return found == std::end(kPlayers) ? nullptr : found;
}
