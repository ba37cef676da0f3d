#pragma once

#include <optional>

namespace playtest {

class Player;

/// Ends autoplay's line when its time is up and the fight still goes on: a long fight, which the sweep tells from a
/// stuck one.
inline constexpr const char* kStillFighting = "; the fight goes on";

/// Plays the fight by touches, like a fair player, until the settlement or the revive offer opens or the time is up.
/// Fails if the fight stops going anywhere: a kill, a level on, life falling on either side and monsters walking in
/// all count.
void autoplayFor(Player& player, std::optional<double> seconds);

}  // namespace playtest
