/*
 * Keeps timers in shared entries that handles watch weakly, so a handle outliving its timer is
 * simply not pending. `update` gathers what is due, fires it in order, then drops what is over.
 */
#include "engine/time/Timer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/time/GameTime.h"

namespace engine {

bool Timer::pending() const {
    const auto held = work.lock();
    return held && held->pending();
}

void Timer::cancel() {
    if (const auto held = work.lock())
        held->over = true;
}

void Timer::replace(Timer next) {
    cancel();
    *this = std::move(next);
}

struct Timers::Entry : Work {
    Entry(const Object& owner, Kind kind, float seconds, Callback callback)
        : Work(owner), kind(kind), seconds(seconds), due(clock() + seconds), callback(std::move(callback)) {}

    double clock() const { return kind == Kind::OnceInRealTime ? GameTime::get().realNow() : GameTime::get().now(); }
    double remaining() const { return due - clock(); }

    void fire() {
        // Set before the callback, so that a repeating timer cancelled from inside it stays
        // cancelled.
        over = kind != Kind::Repeating;
        // Missed periods are not made up: with a period of 1, due at 5 and fired at 7.5, it is
        // next due at 7.5, not 6.
        due = std::max(due + seconds, clock());
        guarded(callback);
    }

    Kind kind;
    float seconds;
    double due;
    Callback callback;
};

Timer Timers::start(const Object& owner, Kind kind, float seconds, Callback callback) {
    return Timer(timers.emplace_back(std::make_shared<Entry>(owner, kind, seconds, std::move(callback))));
}

void Timers::update() {
    std::vector<Entry*> due;
    for (const auto& timer : timers)
        if (timer->remaining() <= kTimeTolerance)
            due.push_back(timer.get());
    // Compares time remaining, since `due` values may come from different clocks.
    std::ranges::stable_sort(due, {}, &Entry::remaining);
    for (Entry* timer : due)
        if (timer->pending())
            timer->fire();
    std::erase_if(timers, [](const auto& timer) { return !timer->pending(); });
}

}  // namespace engine
