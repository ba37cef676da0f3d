#pragma once

#include <cstdint>

#include "app/Options.h"
#include "engine/Engine.h"

/// The engine, set up for this game: it knows the game's components and has the profile open.
class Game {
public:
    /// Throws if the profile cannot be opened.
    explicit Game(Options options = {}, std::uint64_t seed = 1);

    /// Puts up the first scene, with the switches of the options. Throws `BadOption` if it cannot take the switches,
    /// and `engine::Fatal` if it is malformed or cannot be set up.
    void start();
    /// Plays one frame; `draw` is called when it is ready to be shown.
    void frame(double seconds, const std::function<void()>& draw = {}) { runner.frame(seconds, draw); }

private:
    Options options;
    engine::Engine runner;
};
