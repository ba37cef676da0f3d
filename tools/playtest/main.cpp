/*
 * Plays the script named in the arguments, or returns 0 at once when parsing them yields no
 * settings.
 */
#include "app/CommandLine.h"
#include "playtest/Playtest.h"

int main(int argc, char** argv) {
    return CommandLine::run("playtest", [&] {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const auto settings = playtest::Settings::parse(arguments);
        return settings ? playtest::Playtest(settings->script, arguments).play() : 0;
    });
}
