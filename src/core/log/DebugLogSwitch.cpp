/*
 * Counts taps on the button and flips the overlay's switch when enough come in time.
 */
#include "core/log/DebugLogSwitch.h"

#include "core/GameSwitches.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

constexpr int kTaps = 5;
constexpr float kWithinSeconds = 3;

}  // namespace

void DebugLogSwitch::onStart() {
    node().require<Button>().clicked.connect(this, &DebugLogSwitch::onTap);
}

void DebugLogSwitch::reset() {
    logSwitchCountdown.cancel();
    logSwitchClickCount = 0;
}

void DebugLogSwitch::onTap() {
    // Only the first tap starts the countdown, so later ones do not extend the three seconds.
    if (logSwitchClickCount == 0)
        logSwitchCountdown.replace(after(kWithinSeconds, [this] { logSwitchClickCount = 0; }));
    if (++logSwitchClickCount < kTaps)
        return;
    // Also cancels the countdown, which would otherwise clear the next series of taps midway.
    reset();
    bool& on = GameSwitches::get().debugLogSwitch;
    on = !on;
    flipped.emit(on);
}
