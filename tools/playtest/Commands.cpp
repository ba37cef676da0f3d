/*
 * Turns one script command into an action that is played later. `parseCommand` picks a reader from
 * a table by the command's first word, and the reader takes the remaining words and returns a
 * lambda that holds them. Nodes, saved values and the player's host are looked up only when the
 * lambda runs, so a path may name something that does not exist yet while the script is read.
 */
#include "playtest/Commands.h"

#include <fstream>

#include <unistd.h>

#include "core/events/EventMgr.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "host/ScriptedHost.h"
#include "playtest/Autoplay.h"
#include "playtest/Condition.h"
#include "playtest/Mash.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"

using namespace engine;

// Each command reads its words at once, so that a slip anywhere in a script is found before the game starts.
namespace playtest {
namespace {

// Seconds that `until` waits when it has no `within` clause.
constexpr double kUsualPatience = 30;

/// What the process holds in memory now.
long residentKilobytes() {
    // The first two fields of statm are the total and the resident size, both in pages, so `pages`
    // is read only to get past it. With pages of 4096 bytes, 25600 resident pages give 102400 kB.
    // If the file cannot be opened, the result is 0.
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

Vec2 readPoint(Words& words) {
    const double x = words.number("an x on the screen");
    return {x, words.number("a y on the screen")};
}

Action wait(Words& words) {
    return [seconds = words.seconds()](Player& player) { player.wait(seconds); };
}

Action tap(Words& words) {
    if (words.nextIsNumber())
        return [point = readPoint(words)](Player& player) { player.tap(point); };
    return [path = words.word("a path or a point")](Player& player) {
        // The node is found anew at each play, so the tap follows a control that has moved. A
        // visible node can still lie outside the screen, which fails here; a point given as
        // numbers is not checked.
        const Vec2 point = screenPoint(visibleNode(path));
        if (!isOnScreen(point))
            throw Failure(fmt::format("it is off the screen, at {:.0f} {:.0f}", point.x, point.y));
        player.tap(point);
    };
}

Action drag(Words& words) {
    const Vec2 from = readPoint(words), to = readPoint(words);
    // The hold is optional and comes last, so whatever is left after the first duration is read as
    // the hold.
    const double seconds = words.seconds(), hold = words.atEnd() ? 0 : words.seconds();
    return [=](Player& player) { player.drag(from, to, seconds, hold); };
}

Action expect(Words& words) {
    return [condition = Condition::parse(words)](Player&) {
        if (!condition.holds())
            throw Failure(condition.instead());
    };
}

Action until(Words& words) {
    // The limit is cut out before the condition is parsed, because some conditions, such as
    // `text`, take all the words that are left and would swallow the `within` clause.
    Words limit = words.cutClause("within");
    const double seconds = limit.atEnd() ? kUsualPatience : limit.seconds();
    return [seconds, condition = Condition::parse(words)](Player& player) {
        if (!player.waitUntil(condition.holds, seconds))
            throw Failure(fmt::format("after {} s {}", seconds, condition.instead()));
    };
}

Action printTree(Words& words) {
    // Whether a path was given is settled while reading; without one, the trees of all the scene's
    // roots are printed.
    if (!words.atEnd())
        return [path = words.word("a path")](Player&) { fmt::print("{}", describeTree(visibleNode(path))); };
    return [](Player&) {
        for (const Node& root : Scene::get().root().children())
            fmt::print("{}", describeTree(root));
    };
}

Action printText(Words& words) {
    return [path = words.word("a path")](Player&) { fmt::print("{}\n", textOf(visibleNode(path))); };
}

Action printPosition(Words& words) {
    return [path = words.word("a path")](Player&) {
        const Vec3 at = visibleNode(path).position();
        fmt::print("{} {} {}\n", toText(at.x), toText(at.y), toText(at.z));
    };
}

Action printSaved(Words& words) {
    return [path = words.word("a key")](Player&) { fmt::print("{}\n", savedJson(path).value_or("null")); };
}

Action printHost(Words&) {
    return [](Player& player) {
        for (const std::string& call : player.host().calls())
            fmt::print("{}\n", call);
    };
}

Action printCounts(Words&) {
    return [](Player&) {
        fmt::print("nodes {} timers {} routines {} tweens {} listeners {} memory {} kB\n", Scene::get().nodeCount(),
                   Timers::get().count(), Routines::get().count(), Tweens::get().count(), EventMgr::listenerCount(),
                   residentKilobytes());
    };
}

Action print(Words& words) {
    // A second table of the same kind as `kCommands`: `print` has already been taken, so the next
    // word picks the subject and its reader takes the rest.
    static constexpr Choice<Action> kSubjects[] = {
        {"tree", printTree},   {"text", printText}, {"position", printPosition},
        {"saved", printSaved}, {"host", printHost}, {"counts", printCounts},
    };
    return words.choose<Action>(kSubjects);
}

Action shot(Words& words) {
    return [file = words.word("a file")](Player& player) { player.shoot(file); };
}

Action clock(Words& words) {
    return [seconds = words.number("+SECONDS or -SECONDS")](Player&) { WallClock::get().advance(seconds); };
}

Action host(Words& words) {
    const std::string topic = words.word("video, privacy, login or time"), answer = words.word("an answer");
    // This temporary host serves only to check the two words while the script is read; the
    // player's own host gets the answer when the command is played.
    ScriptedHost().setAnswer(topic, answer);  // throws on a slip
    return [=](Player& player) { player.host().setAnswer(topic, answer); };
}

Action autoplay(Words& words) {
    // Without a number there is no time limit, and autoplay goes on until the fight ends or fails.
    const auto seconds = words.atEnd() ? std::nullopt : std::optional(words.seconds());
    return [=](Player& player) { autoplayFor(player, seconds); };
}

Action mash(Words& words) {
    return [seconds = words.seconds()](Player& player) { mashFor(player, seconds); };
}

// A new command needs a reader that takes `Words&` and returns an `Action`, and a row here.
constexpr Choice<Action> kCommands[] = {
    {"wait", wait}, {"tap", tap},     {"drag", drag}, {"expect", expect}, {"until", until},       {"print", print},
    {"shot", shot}, {"clock", clock}, {"host", host}, {"mash", mash},     {"autoplay", autoplay},
};

}  // namespace

Action parseCommand(std::string_view text) {
    Words words(text);
    Action action = words.choose<Action>(kCommands);
    // Has to follow `choose`, which runs the command's reader: only then are the words still left
    // over ones that nothing asked for.
    words.finish();
    return action;
}

}  // namespace playtest
