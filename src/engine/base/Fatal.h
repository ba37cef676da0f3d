#pragma once

#include <stdexcept>

namespace engine {

/// Marks an exception that the game cannot run past, such as a content file that is missing or malformed where it is
/// needed, or a row that a table lacks. No guard of a hook or callback stops it: it leaves the frame and ends the game
/// with its message. Whether an exception is one goes by its type alone, not by where it is thrown.
class Fatal {
public:
    virtual ~Fatal() = default;
};

/// An ordinary exception that left a set-up (a component's *created* or *first frame*, or a step of a scene load): the
/// scene is half made, and every later frame would meet it. Its message names the scene, the step and the cause.
class HalfMade final : public std::runtime_error, public Fatal {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
