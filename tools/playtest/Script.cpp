/*
 * Splits a script into runs, and the lines of a run into words. parseScript() sorts lines into
 * directives, which set up a run, and commands, which are kept as text. Words reads such a text
 * from the front, and its methods throw a Failure on input they cannot take. Words only views the
 * text, which must therefore outlive it.
 */
#include "playtest/Script.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/base/Text.h"

using namespace engine;

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kDirectiveMark = "#!";

std::optional<double> toNumber(std::string_view word) {
    const auto value = parseNumber<double>(word);
    // Spellings of infinity or not-a-number are refused, so times and positions stay finite.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

/// A `#` starts a comment at the start of a word outside quotes, so that texts can hold colour tags.
std::string_view withoutComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        quoted ^= line[i] == '"';
        // In `check "#f00 red" # note` the first mark is inside quotes and stays; the second
        // follows a blank and cuts the line to `check "#f00 red"`. The mark in `Item#2` stays as
        // well.
        if (line[i] == '#' && !quoted && (i == 0 || kBlanks.find(line[i - 1]) != kBlanks.npos))
            return trimmed(line.substr(0, i));
    }
    return line;
}

void applyDirective(const Line& line, std::vector<Run>& runs) {
    Words words(withoutComment(std::string_view(line.text).substr(kDirectiveMark.size())));
    const std::string name = words.word("options, profile, saved or restart");
    if (name == "restart")
        runs.push_back({.options = runs.back().options});
    // Taken only after the push, which may move the runs in memory.
    Run& run = runs.back();
    if (!run.commands.empty())
        throw Failure("this belongs before the first command, or right after a '#! restart'");

    if (name == "options" || name == "restart") {
        while (!words.atEnd())
            run.options.push_back(words.word("an option"));
    } else if (name == "profile") {
        run.profiles.push_back({line.place, words.rest("a file")});
    } else if (name == "saved") {
        run.savedValues.push_back({line.place, words.rest("a key and its value")});
    } else {
        throw Failure("expected options, profile, saved or restart");
    }
}

}  // namespace

Words::Words(std::string_view text) : left(trimmed(text)) {}

std::string_view Words::peek() const {
    // The quotes are part of what is returned, so skip() does not take a quoted word for a
    // keyword. Without a closing quote, the word ends at the next blank like any other.
    if (left.starts_with('"'))
        if (const size_t close = left.find('"', 1); close != left.npos)
            return left.substr(0, close + 1);
    return left.substr(0, left.find_first_of(kBlanks));
}

bool Words::nextIsNumber() const {
    return toNumber(peek()).has_value();
}

std::string Words::word(std::string_view what) {
    if (atEnd())
        throw Failure(fmt::format("expected {}", what));
    const std::string_view next = peek();
    left = trimmed(left.substr(next.size()));
    // The length test keeps a lone quote mark, which both starts and ends with a quote, from being
    // stripped as a pair.
    const bool quoted = next.size() > 1 && next.starts_with('"') && next.ends_with('"');
    return std::string(quoted ? next.substr(1, next.size() - 2) : next);
}

double Words::number(std::string_view what) {
    const std::string next = word(what);
    if (const auto value = toNumber(next))
        return *value;
    throw Failure(fmt::format("expected {}, not '{}'", what, next));
}

double Words::seconds() {
    const double value = number("a number of seconds");
    if (value < 0)
        throw Failure("a time cannot be negative");
    return value;
}

bool Words::skip(std::string_view expected) {
    if (peek() != expected)
        return false;
    word(expected);
    return true;
}

void Words::require(std::string_view expected) {
    if (!skip(expected))
        throw Failure(fmt::format("expected '{}'", expected));
}

std::string Words::rest(std::string_view what) {
    if (atEnd())
        throw Failure(fmt::format("expected {}", what));
    return std::string(std::exchange(left, {}));
}

Words Words::cutClause(std::string_view keyword) {
    const size_t lastBlank = left.find_last_of(kBlanks);
    if (lastBlank == left.npos)
        return Words("");
    const std::string_view before = trimmed(left.substr(0, lastBlank));
    // If the keyword is the first word, no blank is found, and npos + 1 wraps to 0, the start of
    // the text.
    const size_t keywordAt = before.find_last_of(kBlanks) + 1;
    if (before.substr(keywordAt) != keyword)
        return Words("");
    // With the keyword `within`, `wait Button within 5` leaves `wait Button` here and returns `5`.
    // The value is whatever follows the last blank, so it cannot contain blanks, even in quotes.
    return Words(std::exchange(left, trimmed(before.substr(0, keywordAt))).substr(lastBlank));
}

// To be called once a command has been read, or surplus words go unnoticed.
void Words::finish() const {
    if (!atEnd())
        throw Failure(fmt::format("unexpected '{}'", left));
}

void Line::fail(std::string_view problem) const {
    throw Failure(fmt::format("{}: {}: {}", place, text, problem));
}

std::vector<Run> parseScript(std::string_view text, const std::string& name) {
    // Starts with one run, so that runs.back() is valid from the first line on.
    std::vector<Run> runs(1);
    int number = 0;
    for (const std::string& written : split(text, '\n')) {
        // Blank lines and comments are counted too, so the number matches the one an editor shows.
        const Line line{fmt::format("{}:{}", name, ++number), std::string(trimmed(written))};
        // Tested before comments are dropped, since a directive starts with the comment sign
        // itself.
        if (line.text.starts_with(kDirectiveMark))
            line.attempt([&] { applyDirective(line, runs); });
        else if (const std::string_view command = withoutComment(line.text); !command.empty())
            runs.back().commands.push_back({line.place, std::string(command)});
    }
    return runs;
}

}  // namespace playtest
