/*
 * Reads playtest's command line into Settings, on top of the options that the game itself takes.
 * Options are first registered with the place they write to, and the values arrive only when the
 * line is parsed. The clock has a parser of its own, which splits its text into a local time and a
 * zone.
 */
#include "playtest/Settings.h"

#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/BadOption.h"
#include "app/CommandLine.h"
#include "engine/base/Text.h"

using namespace engine;

namespace playtest {
namespace {

constexpr std::string_view kSampleTime = "2027-03-01T09:00:00";
constexpr int kFarthestZoneHours = 14;
constexpr std::uint64_t kLargestSeed = std::numeric_limits<std::uint64_t>::max();
constexpr int kFewestFrames = 10, kMostFrames = 1000;

std::optional<int> parseZone(std::string_view zone) {
    if (zone == "Z")
        return 0;
    // The length is tested first, so the characters looked at after it exist. The 1 taken off is
    // the literal's closing null.
    if (zone.size() != std::size("+08:00") - 1 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':')
        return std::nullopt;
    const auto hours = parseNumber<unsigned>(zone.substr(1, 2)), minutes = parseNumber<unsigned>(zone.substr(4));
    if (!hours || !minutes || *hours > kFarthestZoneHours || *minutes >= 60)
        return std::nullopt;
    // Made an int before the sign is applied, as unsigned numbers would wrap. For `-03:30`, 3 * 60
    // + 30 = 210 minutes, times -60 gives -12600 seconds.
    return int(*hours * 60 + *minutes) * (zone[0] == '-' ? -60 : 60);
}

}  // namespace

void addSeedOption(CommandLine& line, std::uint64_t& seed) {
    line.addWholeNumber("--seed", seed, std::uint64_t(0), kLargestSeed, "The seed of the random numbers");
}

ClockSetting ClockSetting::parse(std::string_view text) {
    // The time takes the 19 characters of the sample, and the zone is the rest. A shorter text
    // leaves an empty zone, which parseZone() refuses, so the zone cannot be left out.
    const size_t zoneAt = std::min(kSampleTime.size(), text.size());
    const auto local = DateTime::parse(text.substr(0, zoneAt));
    const auto zone = parseZone(text.substr(zoneAt));
    if (!local || !zone)
        throw BadOption(fmt::format("--clock {}: expected a time like {}+08:00", text, kSampleTime));
    return {*local, *zone};
}

std::optional<Settings> Settings::parse(std::vector<std::string> arguments) {
    Settings settings;
    CommandLine line("playtest", "Plays a script on the real game, without a window. See docs/playtest.md.",
                     settings.game);
    CLI::App& parser = line.parser();
    addSeedOption(line, settings.seed);
    parser.add_option("--clock", "The time and zone to start at (2027-03-01T09:00:00+08:00)")
        ->type_name("TIME")
        ->each([&](const std::string& text) { settings.clock = ClockSetting::parse(text); });
    line.addWholeNumber("--fps", settings.framesPerSecond, kFewestFrames, kMostFrames, "Frames a second");
    parser.add_option("SCRIPT", settings.script, "The script; - reads standard input")->required();
    // The settings are copied only after parsing has filled them in.
    return line.parse(std::move(arguments)) ? std::optional(settings) : std::nullopt;
}

}  // namespace playtest
