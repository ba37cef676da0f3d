#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "checker/Topics.h"
#include "engine/content/Resources.h"

using namespace checker;

namespace {

void check(const Topic& topic, Report& report) {
    const engine::Object listener;
    engine::Resources::get().missed.connect(listener, [&](const std::string& file) {
        report.fault(file, fmt::format("missing, but the rules of {} need it", topic.name));
    });
    report.attempt(topic.name, [&] { topic.check(report); });
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only a fault in the options themselves
int main(int argc, char** argv) {
    Options options;
    std::vector<std::string> known, chosen;
    for (const Topic& topic : kTopics)
        known.emplace_back(topic.name);

    CLI::App app("Loads all content, follows its references and checks the rules that data alone can break.");
    app.add_option("TOPIC", chosen, "All if none is given")->check(CLI::IsMember(known));
    app.add_option("--content", options.content, "A folder whose files take the place of the shipped ones")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    return CommandLine::run("checker", [&] {
        const Game game(options);
        Report report;
        for (const Topic& topic : kTopics)
            if (chosen.empty() || std::ranges::count(chosen, topic.name))
                check(topic, report);
        for (const std::string& fault : report.faults())
            fmt::print("{}\n", fault);
        return report.faults().empty() ? 0 : 1;
    });
}
