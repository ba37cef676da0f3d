#pragma once

#include "engine/base/Math.h"
#include "engine/time/Timer.h"
#include "engine/tween/Ease.h"

namespace engine {

class Playback;

enum class Loop { Restart, Yoyo };
inline constexpr int kEndless = -1;

/// A handle to a value that changes over time. It starts on the next update, ends with its target, and runs on when
/// the handle is dropped. Every operation is harmless on an empty or finished handle.
class Tween {
public:
    /// Sets the value for a progress of 0..1.
    using Apply = std::function<void(float progress)>;

    Tween() = default;
    /// `begin` is called when the tween starts, to read the start value.
    Tween(const Object& target, float seconds, std::function<Apply()> begin);

    /// Out-quad for a value and linear for a sequence, unless set.
    Tween ease(Ease ease);
    Tween delay(float seconds);
    /// Plays `count` times in all, or `kEndless`.
    Tween loops(int count, Loop kind = Loop::Restart);
    Tween onUpdate(Callback callback);
    Tween onComplete(Callback callback);

    bool running() const;
    /// Skips what is left, and leaves the value as it is.
    void kill();
    /// Kills what the handle holds, and holds `next` instead.
    void replace(Tween next);

protected:
    friend class Sequence;
    std::weak_ptr<Playback> playback;
};

/// Tweens, pauses and calls, one after another. One update fires every due call, in order.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    Sequence then(const Tween& tween);
    /// Runs beside what was added last.
    Sequence join(const Tween& tween);
    Sequence wait(float seconds);
    Sequence call(Callback callback);
};

/// Tweens whatever `read` gives and `write` takes.
template <class T, class Read, class Write>
Tween tweenValue(const Object& target, Read read, Write write, T end, float seconds) {
    return Tween(target, seconds, [=]() -> Tween::Apply {
        return [=, start = T(read())](float progress) { write(blend(start, end, progress)); };
    });
}

/// Runs the tweens, oldest first, so that of two on one value the later wins.
class Tweens : public Service<Tweens> {
public:
    void add(std::shared_ptr<Playback> playback) { playing.push_back(std::move(playback)); }
    void update(float seconds);
    int count() const { return int(playing.size()); }

private:
    std::vector<std::shared_ptr<Playback>> playing;
};

}  // namespace engine
