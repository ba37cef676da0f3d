#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "app/Options.h"

namespace CLI {
class App;
}

/// The command line of the game's programs: `--help`, `--version`, the options that start the game, and whole numbers
/// read strictly.
class CommandLine {
public:
    /// The exit status for a bad option or file.
    static constexpr int kBadInput = 2;

    /// A command line of the program's own options, with `--help` and `--version`.
    CommandLine(const std::string& program, const std::string& description);
    /// The command line of `tufka` and `playtest`, which start the game: parsing fills `options`.
    CommandLine(const std::string& program, const std::string& description, Options& options);
    ~CommandLine();

    /// For a program's further options.
    CLI::App& parser() { return *app; }

    /// Adds `NAME N`, which takes a decimal whole number from `least` to `most` and throws `BadOption` for any other,
    /// where the parser's own reading would take "010" for 8, wrap "-1" round or take "1e9". `value` holds the default.
    template <std::integral Number>
    void addWholeNumber(const std::string& name, Number& value, Number least, Number most,
                        const std::string& description);

    /// False if the arguments asked for the help or the version, which has been printed. Throws on a bad option.
    bool parse(std::vector<std::string> arguments);

    /// Runs a program's body. What it throws becomes one line on standard error and `kBadInput`.
    static int run(const std::string& program, const std::function<int()>& body);

private:
    std::unique_ptr<CLI::App> app;
};
