#pragma once

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"

namespace engine {

/// The state behind a `Tween` handle: a stretch of time, played once or in laps.
class Playback : public Work {
public:
    /// A stretch of `seconds`, or none if that is not a positive, finite number: such a stretch is over at once.
    static float stretch(float seconds) { return std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0; }

    Playback(const Object& owner, float lapSeconds, Ease ease) : Work(owner), ease(ease), lapSeconds(lapSeconds) {}
    virtual ~Playback() = default;

    /// Plays on to `time` after its start, firing what falls due.
    void playTo(float time);
    /// Shows the values at `time` and fires nothing: the way back of a yoyo.
    void showAt(float time);
    /// Makes it ready to be played again from the start.
    void rewind();
    virtual void kill() { over = true; }
    /// With the delay and all laps.
    float length() const;

    Ease ease;
    float delay = 0;
    int laps = 1;
    Loop loop = Loop::Restart;
    Callback onUpdate, onComplete;
    double elapsed = 0;
    bool nested = false;  ///< Played by a sequence instead of the service.

protected:
    virtual void show(float progress, bool backward) = 0;
    virtual void beginLap() {}

    float lapSeconds;

private:
    float progressAt(float time, int lapIndex) const;
    bool runsBackward(int lapIndex) const { return loop == Loop::Yoyo && lapIndex % 2 == 1; }

    int lap = 0;
    bool completed = false;
};

class ValuePlayback : public Playback {
public:
    ValuePlayback(const Object& target, float seconds, std::function<Tween::Apply()> begin)
        : Playback(target, seconds, Ease::OutQuad), begin(std::move(begin)) {}

private:
    void show(float progress, bool backward) override;

    std::function<Tween::Apply()> begin;
    Tween::Apply apply;
};

class SequencePlayback : public Playback {
public:
    explicit SequencePlayback(const Object& owner) : Playback(owner, 0, Ease::Linear) {}

    void append(std::shared_ptr<Playback> part, bool besideLast);
    void appendCall(Callback callback);
    void appendPause(float seconds);
    void kill() override;

private:
    struct Step {
        float start;
        std::shared_ptr<Playback> part;  ///< null for a call
        Callback call;
        bool called = false;
    };
    void show(float progress, bool backward) override;
    void beginLap() override;

    std::vector<Step> steps;
    float lastStart = 0;
};

}  // namespace engine
