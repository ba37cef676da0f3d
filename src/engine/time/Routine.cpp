/*
 * Runs coroutines in slices: `start` takes one to its first wait, and later passes resume those
 * whose wait is over. The current wait lives in the promise, where `co_await` stores it.
 */
#include "engine/time/Routine.h"

#include "engine/base/Log.h"
#include "engine/time/GameTime.h"

namespace engine {

Wait waitSeconds(float seconds) {
    return {[due = GameTime::get().now() + seconds] { return GameTime::get().now() + kTimeTolerance >= due; }};
}

Wait nextFrame() {
    return {[frame = GameTime::get().frame()] { return GameTime::get().frame() > frame; }};
}

Wait endOfFrame() {
    return {[] { return true; }, true};
}

Wait waitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}

// Rethrowing lets `guarded` see the exception; the coroutine then reaches its final suspension, so
// `resume` finds it done.
void Routine::promise_type::unhandled_exception() {
    guarded([] { throw; });
}

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

struct Routines::Entry : Work {
    Entry(const Object& owner, Routine routine) : Work(owner), routine(std::move(routine)) {}

    const Wait& wait() const { return routine.handle.promise().wait; }

    void resume() {
        guarded([&] { routine.handle.resume(); });  // a step is a callback; what it throws ends it in the promise
        // Keeps an `over` that the routine set by cancelling its own timer while it ran.
        over = over || routine.handle.done();
    }

    void resumeIfReady() {
        bool ready = false;
        // A condition that throws ends its routine, rather than failing again on each pass.
        if (!guarded([&] { ready = wait().isOver(); }))
            over = true;
        if (ready)
            resume();
    }

    Routine routine;
};

Timer Routines::start(const Object& owner, Routine routine) {
    const auto entry = routines.emplace_back(std::make_shared<Entry>(owner, std::move(routine)));
    entry->resume();
    return Timer(entry);
}

void Routines::resumeWaiting(bool atEndOfFrame) {
    // Walks a copy, because a resumed routine may start others and so grow `routines`.
    for (const auto& entry : std::vector(routines))
        if (entry->pending() && entry->wait().atEndOfFrame == atEndOfFrame)
            entry->resumeIfReady();
    std::erase_if(routines, [](const auto& entry) { return !entry->pending(); });
}

}  // namespace engine
