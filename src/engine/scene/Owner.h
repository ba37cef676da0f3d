#pragma once

#include "engine/base/Ref.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Something that starts timers and sequences. They run in game time, and end silently with it or on `cancelWork`.
/// Every component is one; so can a plain class be.
class Owner : public Object {
public:
    Timer after(float seconds, Callback callback) const { return timer(Timers::Kind::Once, seconds, callback); }
    Timer every(float seconds, Callback callback) const { return timer(Timers::Kind::Repeating, seconds, callback); }
    Timer afterRealTime(float seconds, Callback callback) const {
        return timer(Timers::Kind::OnceInRealTime, seconds, callback);
    }
    Sequence sequence() const { return Sequence(*this); }

private:
    Timer timer(Timers::Kind kind, float seconds, Callback& callback) const {
        return Timers::get().start(*this, kind, seconds, std::move(callback));
    }
};

}  // namespace engine
