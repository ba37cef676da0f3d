#include "engine/base/CallbackEnd.h"

namespace engine {
namespace {

// Callbacks run on the main thread; another thread that runs one has no listener.
thread_local int running = 0;
thread_local std::function<void()> heard;

}  // namespace

CallbackEnd::Listening::Listening(std::function<void()> listener) {
    heard = std::move(listener);
}

CallbackEnd::Listening::~Listening() {
    heard = nullptr;
}

CallbackEnd::CallbackEnd() {
    ++running;
}

CallbackEnd::~CallbackEnd() {
    --running;
}

void CallbackEnd::over() const {
    if (running == 1 && heard)
        heard();
}

}  // namespace engine
