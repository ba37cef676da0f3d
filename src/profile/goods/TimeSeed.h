#pragma once

#include "engine/base/Random.h"
#include "engine/time/WallClock.h"

/// A stream seeded with the local time of day, read as the number HHmmssfff. Equipment is rolled from these.
inline engine::RandomStream timeSeededRandom() {
    const auto now = engine::WallClock::get().local().parts();
    return engine::RandomStream(((now.hour * 100 + now.minute) * 100 + now.second) * 1000 + now.millisecond);
}

/// Pauses just long enough for the next seed or guid to differ from the last.
inline void letClockMoveOn() {
    constexpr int kMilliseconds = 3;
    engine::WallClock::get().sleep(kMilliseconds);
}
