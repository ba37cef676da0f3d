#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

/// The hidden switch of the debug overlay: five taps on its node's button within three seconds.
class DebugLogSwitch : public engine::Component {
public:
    /// With the new value of `GameSwitches::debugLogSwitch`.
    engine::Signal<bool> flipped;

    /// Forgets the taps so far.
    void reset();

private:
    void onStart() override;
    void onTap();

    int logSwitchClickCount = 0;
    engine::Timer logSwitchCountdown;
};
