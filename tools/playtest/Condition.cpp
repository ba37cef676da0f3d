/*
 * Reads the conditions that `expect` and `until` test. Each reader takes its words from the script
 * and returns two functions: one tests the game, the other describes its present state for a
 * failure message. Both look at the game afresh on each call, which lets `until` ask the same
 * condition repeatedly while nodes come and go.
 */
#include "playtest/Condition.h"

#include <nlohmann/json.hpp>

#include "core/GameSwitches.h"
#include "engine/base/Text.h"
#include "engine/scene/Scene.h"
#include "playtest/Sight.h"

using namespace engine;

namespace playtest {
namespace {

Condition scene(Words& words) {
    return {[name = words.word("a scene's name")] { return equalIgnoringCase(Scene::get().name(), name); },
            [] { return "the scene is " + Scene::get().name(); }};
}

Condition visible(Words& words) {
    return {[path = words.word("a path")] { return findVisible(path) != nullptr; },
            [] { return "nothing of that name is visible in scene " + Scene::get().name(); }};
}

// Holds also when no such node exists. The message is meant for the case where the test has
// failed, so it can look the node up as a visible one.
Condition hidden(Words& words) {
    const std::string path = words.word("a path");
    return {[=] { return !findVisible(path); }, [=] { return visibleNode(path).path() + " is visible"; }};
}

Condition text(Words& words) {
    const std::string path = words.word("a path");
    words.require("contains");
    std::string wanted = words.rest("the words to look for");
    // Text in quotes is read again as a single word, while unquoted text is searched for as it
    // stands.
    if (wanted.starts_with('"') && wanted.ends_with('"'))
        wanted = Words(wanted).word("the words to look for");
    return {[=] {
                const Node* node = findVisible(path);
                return node && textOf(*node).find(wanted) != std::string::npos;
            },
            [=] { return fmt::format("it reads \"{}\"", textOf(visibleNode(path))); }};
}

Condition position(Words& words) {
    // The limit is on the straight distance, not on each axis: being off by 0.006 on two axes
    // gives about 0.0085 and holds, but 0.008 on two gives about 0.0113 and does not.
    constexpr float kNear = 0.01f;  // more than a printed position leaves out
    const std::string path = words.word("a path");
    words.require("near");
    // x and y are read before the call below, since C++ does not fix the order in which a
    // constructor's arguments in parentheses are evaluated.
    const double x = words.number("an x"), y = words.number("a y");
    const Vec3 point(x, y, words.number("a z"));
    return {[=] {
                const Node* node = findVisible(path);
                return node && glm::distance(node->position(), point) <= kNear;
            },
            [=] {
                const Vec3 at = visibleNode(path).position();
                return fmt::format("it is at {} {} {}", toText(at.x), toText(at.y), toText(at.z));
            }};
}

Condition saved(Words& words) {
    const std::string path = words.word("a key");
    words.require("==");
    const std::string written = words.rest("a JSON value");
    // Unlike the engine's own JSON type, this one compares records whatever the order of their members.
    const auto wanted = nlohmann::json::parse(written, nullptr, false);
    // With exceptions turned off above, the parser returns a discarded value for bad input, which
    // becomes a Failure that quotes the text.
    if (wanted.is_discarded())
        throw Failure(fmt::format("{} is not JSON", written));
    // A key that is not saved compares as `null`, so `saved KEY == null` holds both for a missing
    // key and for a stored null.
    return {[=] { return nlohmann::json::parse(savedJson(path).value_or("null")) == wanted; },
            [=] { return "it is " + savedJson(path).value_or("not saved"); }};
}

Condition overlay(Words& words) {
    // `skip` tells whether the word was there; if not, the word has to be `hidden`, so `wanted` is
    // false only for that.
    const bool wanted = words.skip("shown");
    if (!wanted)
        words.require("hidden");
    const auto shown = [] { return GameSwitches::get().debugLogSwitch; };
    return {[=] { return shown() == wanted; },
            [=] { return fmt::format("the developer overlay is {}", shown() ? "shown" : "hidden"); }};
}

constexpr Choice<Condition> kConditions[] = {
    {"scene", scene},       {"visible", visible}, {"hidden", hidden},   {"text", text},
    {"position", position}, {"saved", saved},     {"overlay", overlay},
};

}  // namespace

Condition Condition::parse(Words& words) {
    return words.choose<Condition>(kConditions);
}

}  // namespace playtest
