/*
 * Adds each frame's scaled seconds to game time, which repeated `nextStep` calls then cut into
 * fixed steps until one returns false.
 */
#include "engine/time/GameTime.h"

#include <algorithm>

namespace engine {

float GameTime::stepFraction() const {
    // A step entered within the tolerance can lie just ahead of `elapsed`, giving a fraction below
    // 0.
    return float(std::clamp(elapsed / kExactStep - double(steps), 0.0, 1.0));
}

void GameTime::beginFrame(double realSeconds) {
    constexpr double kLongestFrame = 0.1;  // after a stall the game slows down rather than leaps
    const double seconds = std::min(realSeconds, kLongestFrame) * timeScale;
    ++frames;
    realElapsed += realSeconds;
    realFrameDelta = float(realSeconds);
    elapsed += seconds;
    frameDelta = float(seconds);
}

bool GameTime::nextStep() {
    stepping = double(steps + 1) * kExactStep <= elapsed + kTimeTolerance;
    steps += stepping;
    return stepping;
}

}  // namespace engine
