#pragma once

#include <chrono>

#include "engine/base/Service.h"

namespace engine {

/// How often the window asks for a frame. A screen that only drifts while nobody touches it may let frames come
/// slower, which spares the cores of a machine that draws without a GPU; the first touch brings the full rate back.
class FramePace : public Service<FramePace> {
public:
    using Duration = std::chrono::steady_clock::duration;

    /// Frames a second of a calm screen that nobody has touched for `kCalmAfter`.
    static constexpr int kCalmRate = 20;
    static constexpr std::chrono::seconds kCalmAfter{3};

    /// Held by the screen that allows it while that screen is up.
    bool calmWhenUntouched = false;

    bool isCalm(Duration untouchedFor) const { return calmWhenUntouched && untouchedFor >= kCalmAfter; }
    /// The shortest time between two frames, on a display of `refreshRate` frames a second (0 if unknown).
    static Duration shortestFrame(int refreshRate, bool calm);
};

}  // namespace engine
