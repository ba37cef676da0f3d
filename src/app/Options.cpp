/*
 * Checks the texts of `--size` and `--set` and stores them in a form that `Game` can use directly.
 * Switch values are kept as JSON literals, because `Game::start` pastes them into a record for the
 * manager's fields. Each setter checks before it stores, so a refused text leaves the options as
 * they were.
 */
#include "app/Options.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/BadOption.h"
#include "engine/base/Text.h"

using namespace engine;

namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;
constexpr std::string_view kFlags[] = {"isguide", "isFly", "unityMode", "releaseMode", "debugLogSwitch"};

// Gives 0 for text that is no number as well as for a side out of range: "8193" and "wide" both
// give 0, which can never be a valid side.
int parseSide(std::string_view text) {
    const int side = parseNumber<int>(text).value_or(0);
    return side >= kSmallestSide && side <= kLargestSide ? side : 0;
}

}  // namespace

void Options::setSize(std::string_view text) {
    const auto sides = split(text, 'x');
    if (sides.size() != 2 || !parseSide(sides[0]) || !parseSide(sides[1]))
        throw BadOption(fmt::format("--size {}: expected WxH, each from {} to {}", text, kSmallestSide, kLargestSide));
    size = PixelSize{parseSide(sides[0]), parseSide(sides[1])};
}

void Options::setSwitch(std::string_view assignment) {
    const auto require = [&](bool holds, std::string_view expected) {
        if (!holds)
            throw BadOption(fmt::format("--set {}: expected {}", assignment, expected));
    };
    const auto sides = split(assignment, '=');
    require(sides.size() == 2, "NAME=VALUE");
    const std::string &name = sides[0], &value = sides[1];

    // The platform is no field of the manager, so it sets `phone` and stays out of `switches`.
    if (name == "platform") {
        require(value == "phone" || value == "desktop", "phone or desktop");
        phone = value == "phone";
    } else if (name == "imposechapter") {
        require(parseNumber<int>(value).has_value(), "a whole number");
        // Stores the number as printed afresh, not the text as typed, so that it is a valid JSON
        // number.
        switches[name] = std::to_string(*parseNumber<int>(value));
    } else {
        require(std::ranges::count(kFlags, name) > 0,
                fmt::format("one of {}, imposechapter, platform", fmt::join(kFlags, ", ")));
        require(value == "true" || value == "false", "true or false");
        switches[name] = value;
    }
}
