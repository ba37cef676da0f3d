#pragma once

#include <functional>

#include "playtest/Script.h"

namespace playtest {

/// Something that `expect` and `until` ask of the game.
struct Condition {
    std::function<bool()> holds;
    /// How things stand instead, for the message when it does not hold.
    std::function<std::string()> instead;

    static Condition parse(Words& words);
};

}  // namespace playtest
