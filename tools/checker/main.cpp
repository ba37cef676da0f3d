#include <map>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "checker/Topics.h"
#include "config/rules/ColumnRules.h"
#include "config/rules/TableRules.h"
#include "engine/content/Resources.h"

using namespace checker;

namespace {

/// Runs the chosen topics, or all: the rules of the tables first, as the game does, and then the checker's own, which
/// keep quiet what follows from a fault of the tables. A file that is missing is one fault, however many topics need
/// it. Advice comes last, and is kept only where it read no table at fault.
void checkTopics(const std::vector<std::string>& chosen, Report& report, Advice& advice) {
    std::map<std::string, std::vector<std::string_view>> missing;  // with the topics that asked for it
    std::string_view current;
    const engine::Object listener;
    engine::Resources::get().missed.connect(listener, [&](const std::string& file) {
        if (std::vector<std::string_view>& topics = missing[file]; !std::ranges::count(topics, current))
            topics.push_back(current);
    });
    const auto isChosen = [&](std::string_view topic) { return chosen.empty() || std::ranges::count(chosen, topic); };
    current = "tables";
    if (isChosen(current) || std::ranges::any_of(tableRuleTopics(), isChosen, &RuleTopic::name))
        report.attempt(current, [&] { checkTableRules(report, isChosen); });
    for (const Topic& topic : kTopics) {
        if (!isChosen(topic.name))
            continue;
        current = topic.name;
        report.judge(topic.name, topic.check);
    }
    for (const auto& [file, topics] : missing)
        report.fault(file, fmt::format("missing, but the rules of {} need it", fmt::join(topics, " and ")));
    if (Advice found;
        isChosen(kAdviceTopic) && report.judge(kAdviceTopic, [&](Report& at) { adviseOnPlay(at, found); }))
        advice = std::move(found);
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::run("checker", [&] {
        Options options;
        std::vector<std::string> known, chosen;
        bool columns = false;
        for (const Topic& topic : kTopics)
            known.emplace_back(topic.name);
        known.emplace_back(kAdviceTopic);
        for (const RuleTopic& topic : tableRuleTopics())
            if (!std::ranges::count(known, topic.name))
                known.emplace_back(topic.name);

        CLI::App app("Loads all content, follows its references and checks the rules that data alone can break.");
        app.add_option("TOPIC", chosen, "All if none is given")->check(CLI::IsMember(known));
        app.add_option("--content", options.content, "A folder whose files take the place of the shipped ones")
            ->allow_extra_args(false)
            ->check(CLI::ExistingDirectory);
        app.add_flag("--columns", columns,
                     "Print the declaration of every value column, how the game reads it, its bound and why, as a "
                     "Markdown table, and check nothing");
        try {
            app.parse(argc, argv);  // a bad option throws, which makes one line and the status of bad input
        } catch (const CLI::Success& request) {
            return app.exit(request);
        }

        if (columns) {
            fmt::print("{}", columnTable());
            return 0;
        }
        const Game game(options);
        Report report;
        Advice advice;
        checkTopics(chosen, report, advice);
        for (const std::string& fault : report.faults())
            fmt::print("{}\n", fault);
        for (const std::string& line : advice.lines())
            fmt::print("{}\n", line);
        return report.faults().empty() ? 0 : 1;  // advice alone passes
    });
}
