#pragma once

#include <functional>
#include <memory>

#include "app/Options.h"

namespace CLI {
class App;
}

/// The command line that `tufka` and `playtest` share.
class CommandLine {
public:
    /// The exit status for a bad option or file.
    static constexpr int kBadInput = 2;

    /// Parsing fills `options`.
    CommandLine(const std::string& program, const std::string& description, Options& options);
    ~CommandLine();

    /// For a program's further options.
    CLI::App& parser() { return *app; }

    /// False if the arguments asked for the help or the version, which has been printed. Throws on a bad option.
    bool parse(std::vector<std::string> arguments);

    /// Runs a program's body. What it throws becomes one line on standard error and `kBadInput`.
    static int run(const std::string& program, const std::function<int()>& body);

private:
    std::unique_ptr<CLI::App> app;
};
