#pragma once

#include <cstdint>

#include "app/Options.h"
#include "engine/time/WallClock.h"

class CommandLine;

namespace playtest {

struct ClockSetting {
    engine::DateTime local{{2027, 3, 1, 9}};
    int zoneSeconds = 8 * 3600;

    /// From "2027-03-01T09:00:00+08:00", or with "Z" for the zone. Throws `BadOption`.
    static ClockSetting parse(std::string_view text);
    bool operator==(const ClockSetting&) const = default;
};

/// What playtest's command line says.
struct Settings {
    Options game;
    std::uint64_t seed = 1;
    ClockSetting clock;
    int framesPerSecond = 60;
    std::string script;

    /// Nothing if the arguments asked for the help or the version. Throws on a bad option.
    static std::optional<Settings> parse(std::vector<std::string> arguments);
};

/// Adds `--seed N`, which takes any value of the seed's type. `seed` holds the default.
void addSeedOption(CommandLine& line, std::uint64_t& seed);

}  // namespace playtest
