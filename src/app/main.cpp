/*
 * Starts the game and plays frames until the window is closed. `play` reads the options, sets up
 * the window and the game, connects the host and loops; whatever it throws is reported by
 * `CommandLine::run`.
 */
#include <random>

#include "app/CommandLine.h"
#include "app/FaultWatch.h"
#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/java/JniHost.h"
#include "engine/os/Window.h"
#include "engine/storage/Storage.h"

using namespace engine;

namespace {

constexpr const char* kProgram = "tufka";

int play(std::vector<std::string> arguments) {
    Options options;
    if (!CommandLine(kProgram, "Tufka: a dog, a sword, and one finger.", options).parse(std::move(arguments)))
        return 0;
    // An empty folder would keep the profile in memory, and `Game` loads it in its constructor, so
    // the default has to be filled in before.
    if (options.dataDir.empty())
        options.dataDir = Storage::defaultFolder(kProgram);

    Window window("Tufka", options.size);
    Game game(options, std::random_device()());
    // Needs the engine that `Game` holds, and comes before `start` so that misses in the first
    // scene are heard.
    const FaultWatch misses(FaultWatch::Heed::Misses, [](const std::string& fault) { Log::warning("{}", fault); });
    Audio::get().openDevice();
    // `start` turns on `unityMode` if no host is connected by then.
    Host::get().connect(findJniHost());
    game.start();
    while (true) {
        const float seconds = window.waitForFrame();
        if (!window.handleEvents())
            return 0;
        game.frame(seconds, [&] { window.present(); });
    }
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::run(kProgram, [&] { return play({argv + 1, argv + argc}); });
}
