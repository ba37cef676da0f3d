#pragma once

#include <functional>

namespace engine {

/// Has `cleanUp` called once, when the engine stops and its scene is gone; the latest first. State that is shared by
/// the whole process forgets itself this way, so that the next engine starts afresh. Safe on any thread.
void atShutdown(std::function<void()> cleanUp);

/// For the engine.
void runShutdown();

}  // namespace engine
