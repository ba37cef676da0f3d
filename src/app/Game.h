#pragma once

#include <cstdint>

#include "app/Options.h"
#include "engine/Engine.h"

/// The engine, set up for this game: it knows the game's components and has the profile open.
class Game {
public:
    /// Loads the profile, and writes nothing to it until `start` has checked the tables. Throws if the profile cannot
    /// be read.
    explicit Game(Options options = {}, std::uint64_t seed = 1);

    /// Checks the tables, lets the profile be written, and puts up the first scene with the switches of the options.
    /// Throws `BadOption` if it cannot take the switches, and `engine::Fatal` if it is malformed or cannot be set up;
    /// refused tables leave the profile's folder as it was.
    void start();
    /// Plays one frame; `draw` is called when it is ready to be shown.
    void frame(double seconds, const std::function<void()>& draw = {}) { runner.frame(seconds, draw); }

private:
    Options options;
    engine::Engine runner;
};
