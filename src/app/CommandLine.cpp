/*
 * Builds a program's command line on CLI11 and turns what goes wrong into an exit status. The
 * constructors register the options, `addWholeNumber` adds more, and `parse` then hands each text
 * to a callback that checks it and writes it into the caller's variables. Those variables are held
 * by reference, so they have to outlive the parse. A `BadOption` thrown in a callback passes
 * through `parse` and ends in `run`.
 */
#include "app/CommandLine.h"

#include <cstdint>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/BadOption.h"
#include "engine/base/Text.h"

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : app(std::make_unique<CLI::App>(description, program)) {
    // Has to come before the options are added, since each copies these defaults when it is
    // created. A repeated option then takes its last value instead of being an error; `--content`
    // and `--set` override this with `take_all`.
    app->option_defaults()->take_last();
    app->set_version_flag("--version", program + " " TUFKA_VERSION);
}

CommandLine::CommandLine(const std::string& program, const std::string& description, Options& options)
    : CommandLine(program, description) {
    app->add_option("--data-dir", options.dataDir, "Where the profile lives")->type_name("DIR");
    app->add_option("--content", "A folder whose files take the place of the same paths in the shipped content")
        ->type_name("DIR")
        ->take_all()
        ->check(CLI::ExistingDirectory.description(""))
        ->each([&options](const std::string& folder) { options.content.push_back(folder); });
    app->add_option("--size", "The size of the window or picture")
        ->type_name("WxH")
        ->each([&options](const std::string& size) { options.setSize(size); });
    app->add_option("--set",
                    "A switch of the first scene (isguide, isFly, unityMode, releaseMode, debugLogSwitch, "
                    "imposechapter), or platform=phone")
        ->type_name("NAME=VALUE")
        ->take_all()
        ->each([&options](const std::string& assignment) { options.setSwitch(assignment); });
}

// Defined here because the header only declares `CLI::App`, and the `unique_ptr` needs the whole
// type to delete it.
CommandLine::~CommandLine() = default;

template <std::integral Number>
void CommandLine::addWholeNumber(const std::string& name, Number& value, Number least, Number most,
                                 const std::string& description) {
    // The help shows `value` as the default, so it has to be set before this call.
    app->add_option(name)
        ->description(fmt::format("{}, from {} to {} ({})", description, least, most, value))
        ->type_name("N")
        ->each([=, &value](const std::string& text) {
            const auto number = engine::parseNumber<Number>(text);
            if (!number || *number < least || *number > most)
                throw BadOption(fmt::format("{} {}: expected a whole number from {} to {}", name, text, least, most));
            value = *number;
        });
}

// The template's body is visible only in this file, so a further number type needs its own
// instantiation here.
template void CommandLine::addWholeNumber(const std::string&, int&, int, int, const std::string&);
template void CommandLine::addWholeNumber(const std::string&, std::uint64_t&, std::uint64_t, std::uint64_t,
                                          const std::string&);

bool CommandLine::parse(std::vector<std::string> arguments) {
    std::ranges::reverse(arguments);  // the parser takes them from the back
    try {
        app->parse(arguments);
        return true;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too; `exit` prints their text. Real parse
        // errors are not `Success` and go on to the caller.
        app->exit(request);
        return false;
    }
}

int CommandLine::run(const std::string& program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return kBadInput;
    }
}
