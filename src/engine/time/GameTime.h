#pragma once

#include <cstdint>

#include "engine/base/Service.h"

namespace engine {

/// The length of every physics step, in seconds of game time.
inline constexpr float kPhysicsStep = 0.02f;

/// A moment this close counts as reached, so that 0.3 s is fifteen steps whatever the rounding.
inline constexpr float kTimeTolerance = 2e-6f;

/// Scaled game time, cut into frames and fixed physics steps.
class GameTime : public Service<GameTime> {
public:
    /// Seconds of game time since the start; inside a physics step, the time of that step.
    double now() const { return stepping ? double(steps) * kExactStep : elapsed; }
    /// Game time of this frame; inside a physics step, the step.
    float delta() const { return stepping ? kPhysicsStep : frameDelta; }

    /// Seconds since the start, whatever the time scale.
    double realNow() const { return realElapsed; }
    float realDelta() const { return realFrameDelta; }

    /// Changes how often physics steps come, never their length.
    void setScale(float value) { timeScale = value; }
    float scale() const { return timeScale; }

    std::int64_t frame() const { return frames; }
    std::int64_t step() const { return steps; }
    bool inPhysicsStep() const { return stepping; }
    /// How far this frame is from the last physics step toward the next, 0..1.
    float stepFraction() const;

    void beginFrame(double realSeconds);
    /// Enters the next physics step if one is due, else leaves the stepping.
    bool nextStep();

private:
    static constexpr double kExactStep = 0.02;

    double elapsed = 0, realElapsed = 0;
    float frameDelta = 0, realFrameDelta = 0;
    float timeScale = 1;
    std::int64_t frames = 0, steps = 0;
    bool stepping = false;
};

/// Short for `GameTime::get().delta()`.
inline float deltaTime() {
    return GameTime::get().delta();
}

}  // namespace engine
