#pragma once

#include <coroutine>
#include <utility>

#include "engine/time/Timer.h"

namespace engine {

/// What a routine waits for.
struct Wait {
    std::function<bool()> isOver;
    bool atEndOfFrame = false;
};

Wait waitSeconds(float seconds);
Wait nextFrame();
Wait endOfFrame();
Wait waitUntil(std::function<bool()> condition);

/// A member function that can wait: `co_await waitSeconds(1)`. It runs once it is given to `Component::start`.
/// Take its arguments by value: it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception();

        Wait wait;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine();

private:
    friend class Routines;
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Resumes the routines whose wait is over.
class Routines : public Service<Routines> {
public:
    /// Runs the routine up to its first wait.
    Timer start(const Object& owner, Routine routine);
    void update() { resumeWaiting(false); }
    void endFrame() { resumeWaiting(true); }
    int count() const { return int(routines.size()); }

private:
    struct Entry;
    void resumeWaiting(bool atEndOfFrame);

    std::vector<std::shared_ptr<Entry>> routines;
};

}  // namespace engine
