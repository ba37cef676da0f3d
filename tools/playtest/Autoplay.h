#pragma once

#include <optional>

namespace playtest {

class Player;

/// Plays the fight by touches, like a fair player, until the settlement or the revive offer opens or the time is up.
/// Fails if the fight stops going anywhere.
void autoplayFor(Player& player, std::optional<double> seconds);

}  // namespace playtest
