/*
 * Turns elapsed time into eased progress and hands it to the virtual `show`, which either applies
 * a value or plays the steps of a sequence. `playTo` is the way forward: it crosses lap ends and
 * fires callbacks, while `showAt` leaves `lap` and `completed` as they are. A sequence drives its
 * parts through these same two methods, and rewinds them before a further lap.
 */
#include "engine/tween/Playback.h"

#include <ranges>

#include "engine/base/Log.h"
#include "engine/time/GameTime.h"

namespace engine {

void Playback::playTo(float time) {
    time -= delay;
    while (time >= -kTimeTolerance && pending() && !completed) {
        // With laps of 1 second, a jump to 2.5 shows laps 0 and 1 at their ends and then lap 2
        // halfway, so a long frame skips no lap end.
        const bool lapEnds = time + kTimeTolerance >= float(lap + 1) * lapSeconds;
        show(progressAt(time, lap), runsBackward(lap));
        if (onUpdate && pending())
            guarded(onUpdate);
        if (!lapEnds || !pending())
            return;
        // An endless loop has -1 laps, which a counter rising from 0 does not meet. A lap without
        // length completes at once, or this loop would not exit.
        completed = ++lap == laps || lapSeconds <= 0;
        if (!completed) {
            beginLap();
            continue;
        }
        over = !nested;  // a sequence may loop, and play it again
        if (onComplete)
            guarded(onComplete);
    }
}

void Playback::showAt(float time) {
    time = std::clamp(time, delay, length()) - delay;
    // The bound keeps the very end inside the last lap: 3 laps of 1 second at time 3 give index 2.
    const int lapIndex = lapSeconds > 0 ? std::clamp(int(time / lapSeconds), 0, std::max(laps - 1, 0)) : 0;
    if (pending())
        show(progressAt(time, lapIndex), true);
}

void Playback::rewind() {
    lap = 0;
    completed = false;
    beginLap();
}

float Playback::length() const {
    return delay + lapSeconds * float(std::max(laps, 1));
}

float Playback::progressAt(float time, int lapIndex) const {
    const float inLap = time - float(lapIndex) * lapSeconds;
    // A lap without length takes the first branch, so nothing is divided by zero.
    const float fraction = inLap + kTimeTolerance >= lapSeconds ? 1 : inLap / lapSeconds;
    return eased(ease, runsBackward(lapIndex) ? 1 - fraction : fraction);
}

void ValuePlayback::show(float progress, bool) {
    const bool worked = guarded([&] {
        // The start value is read once, at the first showing, and kept through later laps because
        // `rewind` does not clear `apply`.
        if (!apply)
            apply = begin();
        apply(progress);
    });
    if (!worked)
        kill();
}

void SequencePlayback::append(std::shared_ptr<Playback> part, bool besideLast) {
    if (!besideLast)
        lastStart = lapSeconds;
    part->nested = true;
    // The length is taken now, so a delay or loop set on the part later does not move the steps
    // after it. A part of 2 seconds joined by one of 3 makes a lap of 3.
    lapSeconds = std::max(lapSeconds, lastStart + part->length());
    steps.push_back({lastStart, std::move(part)});
}

void SequencePlayback::appendCall(Callback callback) {
    lastStart = lapSeconds;
    steps.push_back({lastStart, nullptr, std::move(callback)});
}

void SequencePlayback::appendPause(float seconds) {
    lastStart = lapSeconds;
    lapSeconds += stretch(seconds);
}

void SequencePlayback::kill() {
    Playback::kill();
    for (const Step& step : steps)
        if (step.part)
            step.part->kill();
}

void SequencePlayback::show(float progress, bool backward) {
    const float time = progress * lapSeconds;
    if (backward) {
        // In reverse, the earliest part writes last and wins a value that several parts share;
        // parts not yet reached are held at their start.
        for (const Step& step : std::views::reverse(steps))
            if (step.part && time <= step.start + step.part->length())
                step.part->showAt(time - step.start);
        return;
    }
    // By index: a call may kill the sequence, or add to it.
    for (size_t i = 0; i < steps.size() && pending() && time + kTimeTolerance >= steps[i].start; ++i) {
        // The copied pointer stays good if a callback adds steps and the vector moves. At progress
        // 1 the full length is used, so that rounding cannot leave a part unfinished.
        if (const auto part = steps[i].part)
            part->playTo(progress == 1 ? part->length() : time - steps[i].start);
        else if (!std::exchange(steps[i].called, true) && steps[i].call)
            guarded(Callback(steps[i].call));
    }
}

void SequencePlayback::beginLap() {
    for (Step& step : steps) {
        step.called = false;
        if (step.part)
            step.part->rewind();
    }
}

}  // namespace engine
