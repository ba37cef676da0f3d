#pragma once

#include <functional>

namespace engine {

/// Tells where each outermost callback that the engine runs is over and the game goes on from it: what it did stands
/// from there on, whatever a later callback meets. A callback that runs inside another one is part of it.
class CallbackEnd {
public:
    /// Hears, on this thread, the end of each outermost callback that returned or that an ordinary exception ended;
    /// one that a `Fatal` ends is not over: the game ends in its middle. One listener a thread, until this goes.
    class Listening {
    public:
        explicit Listening(std::function<void()> listener);
        Listening(const Listening&) = delete;
        Listening& operator=(const Listening&) = delete;
        ~Listening();
    };

    /// Stands for a callback while it runs.
    CallbackEnd();
    CallbackEnd(const CallbackEnd&) = delete;
    CallbackEnd& operator=(const CallbackEnd&) = delete;
    ~CallbackEnd();

    /// Its callback is over, and the game goes on from it.
    void over() const;
};

}  // namespace engine
