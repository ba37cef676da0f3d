/*
 * Drives the once-a-second tick, which walks a snapshot of the countdowns, so that one may add or
 * remove listeners while it runs.
 */
#include "core/ClintStatus.h"

#include "core/GameSwitches.h"
#include "core/events/EventMgr.h"

void ClintStatus::startTimer() {
    checkTimer.replace(every(1, [this] { tick(); }));
}

void ClintStatus::tick() {
    if (GameSwitches::get().initCheckOverDay())
        EventMgr::DispatchEvent(EventTypes::CheckIsOverDay);
    for (const Listener& countdown : timerUpdate.snapshot())
        if (countdown.alive())
            countdown.tryCall();
}
