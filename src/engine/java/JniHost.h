#pragma once

#include <memory>

#include "engine/java/Host.h"

namespace engine {

/// Connects through JNI to the Java machine that runs in this process. Gives nothing when there is none, or when the
/// game was built without JNI. Throws `HostError` if the machine lacks the engine's Java classes.
std::unique_ptr<HostConnection> findJniHost();

}  // namespace engine
