#pragma once

#include "core/Singleton.h"
#include "core/events/Listener.h"
#include "engine/scene/Owner.h"

/// The one-second heartbeat, in game time: it checks for a new calendar day, then runs the panels' countdowns.
class ClintStatus : public Singleton<ClintStatus>, private engine::Owner {
public:
    /// Starts the heartbeat, or starts it over.
    void startTimer();
    void clearTimer() { checkTimer.cancel(); }

    /// Has the method called every second, until it is removed or its object destroyed. Added twice, it is called
    /// twice.
    template <class Self, class Base>
    void addTimerUpdate(Self* target, void (Base::*method)()) {
        timerUpdate.add(Listener(target, method));
    }
    template <class Self, class Base>
    void removeTimerUpdate(Self* target, void (Base::*method)()) {
        timerUpdate.remove(Listener(target, method));
    }

    /// The device's date has been seen going back since the game was started.
    bool isAdjustBackTime = false;

private:
    void tick();

    ListenerChain timerUpdate;
    engine::Timer checkTimer;
};
