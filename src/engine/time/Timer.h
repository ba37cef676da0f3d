#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Service.h"

namespace engine {

using Callback = std::function<void()>;

/// What every kind of scheduled work has: an owner and an end.
struct Work {
    explicit Work(const Object& owner) : claim(owner) {}
    bool pending() const { return !over && claim.holds(); }

    Claim claim;
    bool over = false;
};

/// A handle to a timer or a routine. Dropping it stops nothing; cancelling an empty or finished one is harmless.
class Timer {
public:
    Timer() = default;
    explicit Timer(const std::shared_ptr<Work>& work) : work(work) {}

    bool pending() const;
    void cancel();
    /// Cancels what the handle holds, and holds `next` instead.
    void replace(Timer next);

private:
    std::weak_ptr<Work> work;
};

/// Runs the timers. They are started through their `Owner`.
class Timers : public Service<Timers> {
public:
    enum class Kind { Once, Repeating, OnceInRealTime };

    Timer start(const Object& owner, Kind kind, float seconds, Callback callback);
    /// Fires what is due, earliest first. Timers started meanwhile wait for the next update.
    void update();
    int count() const { return int(timers.size()); }

private:
    struct Entry;
    std::vector<std::shared_ptr<Entry>> timers;
};

}  // namespace engine
