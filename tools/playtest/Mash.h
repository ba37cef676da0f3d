#pragma once

namespace playtest {

class Player;

/// Taps and drags at random for that long, mostly on the controls that are showing, then walks back to the home page
/// by touches. Fails if a balance falls below zero, or if the home page stays out of reach.
void mashFor(Player& player, double seconds);

}  // namespace playtest
