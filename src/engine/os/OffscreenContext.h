#pragma once

namespace engine {

/// Makes sure that GL can be used: unless a window's context is current, opens one that needs no display and lasts
/// as long as the process. Throws std::runtime_error if the machine has no OpenGL ES 3.0.
void ensureGlContext();

}  // namespace engine
