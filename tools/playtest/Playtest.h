#pragma once

#include <filesystem>

#include "playtest/Commands.h"
#include "playtest/Settings.h"

namespace playtest {

/// A script, read and checked, with the command line that it is to be played under.
class Playtest {
public:
    static constexpr int kFailed = 1;

    /// Throws if the script cannot be read or is malformed.
    Playtest(const std::string& script, const std::vector<std::string>& arguments);

    /// Plays every run, each in a process of its own, and gives the exit status.
    int play() const;

private:
    struct Step {
        Line line;
        Action action;
    };
    struct Plan {
        Settings settings;
        std::vector<std::pair<std::string, std::string>> saved;  ///< Keys and JSON to prepare the profile with.
        std::vector<Step> steps;
    };

    Plan plan(const Run& run, const std::vector<std::string>& arguments) const;
    int playRun(const Plan& plan, const Settings& settings, ClockSetting& endedAt) const;

    std::filesystem::path script;
    std::vector<Plan> plans;
};

}  // namespace playtest
