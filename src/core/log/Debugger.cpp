/*
 * Chooses where a log line goes, by release mode, platform and level.
 */
#include "core/log/Debugger.h"

#include "core/GameSwitches.h"
#include "core/log/DebugMananger.h"
#include "engine/os/Platform.h"

using namespace engine;

namespace {

// The tags wrap the whole text, prefix included, because the overlay colours a line by its first
// letter.
void addToOverlay(LogLevel level, const std::string& text) {
    if (level == LogLevel::Info)
        DebugMananger::Log("[Log]:" + text);
    else if (level == LogLevel::Warning)
        DebugMananger::LogWarning(fmt::format("<color=#ffff00>[Warning]:{}</color>", text));
    else
        DebugMananger::LogError(fmt::format("<color=#ff0000>[ERROR]:{}</color>", text));
}

}  // namespace

void Debugger::write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const GameSwitches& switches = GameSwitches::get();
    if (switches.releaseMode)
        return;
    if (Platform::get().isPhone) {
        // The level is not checked on a phone, so the overlay also gets lines that the engine's
        // log does not want.
        const std::string text = fmt::vformat(format, args);
        if (!switches.unityMode)
            engine::Log::write(level, "UnityLog:" + text);
        addToOverlay(level, text);
    } else if (engine::Log::wanted(level)) {
        // Formatted only once the level is known to be wanted, so a dropped line costs little.
        engine::Log::write(level, fmt::vformat(format, args));
    }
}
