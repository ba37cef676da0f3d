#pragma once

namespace playtest {

class Player;

/// Taps and drags at random for that long, mostly on the controls that are showing.
void mashFor(Player& player, double seconds);

}  // namespace playtest
