/*
 * Checks a whole script before any of it is played, then plays its runs in order until one gives a
 * status other than 0. The constructor turns each run into a plan of settings, saved values and
 * steps, and play() hands each plan to playRun(), in a child process for all but the last. Runs
 * without a data folder of their own share a temporary one, so saved values outlast a restart. The
 * clock lies in shared memory, through which a child passes on the time it reached.
 */
#include "playtest/Playtest.h"

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/BadOption.h"
#include "app/CommandLine.h"
#include "engine/base/Fatal.h"
#include "engine/storage/SaveStore.h"
#include "playtest/Player.h"
#include "playtest/Process.h"

using namespace engine;
namespace fs = std::filesystem;

namespace playtest {
namespace {

std::string readFile(const fs::path& path) {
    if (path == "-")
        return {std::istreambuf_iterator<char>(std::cin), {}};
    std::ifstream stream(path);
    // A folder can be opened as a stream on some systems, so the state of the stream alone does
    // not tell.
    if (!stream || fs::is_directory(path))
        throw Failure(fmt::format("cannot read {}", path.string()));
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

Playtest::Playtest(const std::string& script, const std::vector<std::string>& arguments) : script(script) {
    for (const Run& run : parseScript(readFile(script), script))
        plans.push_back(plan(run, arguments));
}

Playtest::Plan Playtest::plan(const Run& run, const std::vector<std::string>& arguments) const {
    const fs::path folder = script.parent_path();
    std::vector<std::string> options = run.options;
    // A content folder named in the script is relative to the script, while one from the command
    // line is left as given, since those arguments are added only after this loop. An absolute
    // path stays as it is, because joining paths lets it replace the folder.
    for (size_t i = 1; i < options.size(); ++i)
        if (options[i - 1] == "--content")
            options[i] = folder / options[i];
    options.insert(options.end(), arguments.begin(), arguments.end());
    const std::optional<Settings> settings = Settings::parse(options);
    if (!settings)
        throw Failure(fmt::format("{}: a run's options must not ask for the help or the version", script.string()));
    Plan plan{*settings};

    for (const Line& line : run.profiles) {
        line.attempt([&] {
            const Json profile = parseJson(readFile(folder / line.text), line.text);
            // get_ref throws if the file holds anything but an object, and attempt() turns that
            // into a Failure that quotes the line.
            for (const auto& [key, value] : profile.get_ref<const Json::object_t&>())
                plan.saved.emplace_back(key, value.dump());
        });
    }
    for (const Line& line : run.savedValues) {
        line.attempt([&] {
            Words words(line.text);
            const std::string key = words.word("a key");
            // These come after the values from the profile files, and playRun() saves in this
            // order. Parsing here finds malformed JSON before the game starts.
            plan.saved.emplace_back(key, parseJson(words.rest("a JSON value"), key).dump());
        });
    }
    for (const Line& line : run.commands)
        plan.steps.push_back({line, line.attempt([&] { return parseCommand(line.text); })});
    return plan;
}

int Playtest::play() const {
    const TemporaryFolder freshProfile;
    const SharedValue<ClockSetting> clock;
    for (const Plan& plan : plans) {
        // The clock goes on across a restart, unless the restart sets it.
        if (&plan == &plans.front() || plan.settings.clock != (&plan - 1)->settings.clock)
            *clock = plan.settings.clock;

        const auto run = [&] {
            Settings settings = plan.settings;
            settings.clock = *clock;
            if (settings.game.dataDir.empty())
                settings.game.dataDir = freshProfile.path();
            return CommandLine::run("playtest", [&] { return playRun(plan, settings, *clock); });
        };
        // The last run stays in this process, where a debugger finds it.
        if (const int status = &plan == &plans.back() ? run() : inChildProcess(run); status != 0)
            return status;
    }
    return 0;
}

int Playtest::playRun(const Plan& plan, const Settings& settings, ClockSetting& endedAt) const {
    Player player(settings);
    for (const auto& [key, json] : plan.saved)
        SaveStore::get().saveJson(key, json);
    try {
        const Line starting{script, "starting the game"};
        try {
            player.start();
        } catch (const BadOption&) {
            throw;  // a switch that the first scene cannot take
        } catch (const Fatal&) {
            throw;  // content that the game cannot run past ends the run as it ends the window, here as later
        } catch (const std::exception& fault) {
            // Becomes a Failure, which the outer handler reports. The two kinds rethrown above
            // pass that handler by and leave playRun().
            starting.fail(fault.what());
        }
        // The game's first frame already asks the host, so the answers that open a script are set before it.
        const auto instructsHost = [](const Step& step) { return step.line.text.starts_with("host"); };
        const auto play = [&](const Step& step) { step.line.attempt([&] { step.action(player); }); };
        // Only the leading host commands go before the first frame. With host, host, tap, host,
        // the first two are played, then the frame, then the tap and the last host command.
        const auto firstMove = std::ranges::find_if_not(plan.steps, instructsHost);
        std::for_each(plan.steps.begin(), firstMove, play);
        starting.attempt([&] { player.frame(); });
        std::for_each(firstMove, plan.steps.end(), play);
    } catch (const Failure& failure) {
        // Output printed so far goes out first, so that the message follows it.
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", failure.what());
        return kFailed;
    }
    // Only the local time is handed on, and only by a run that succeeded; a failed one ends the
    // playing anyway.
    endedAt.local = WallClock::get().local();
    return 0;
}

}  // namespace playtest
