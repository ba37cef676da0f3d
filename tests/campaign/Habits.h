#pragma once

#include <string_view>

/// What kind of player is at the screen.
struct Habits {
    std::string_view name;
    bool tutorial;  ///< has the tutorial on, and follows its prompts
    bool upgrades;  ///< wears the best gear, strengthens it and buys talents
    bool touches;   ///< collects and plays the fight; otherwise he only starts a run, and leaves the phone alone
};

/// The three players of the campaign's tests, by name; null for another name.
const Habits* habitsNamed(std::string_view name);
