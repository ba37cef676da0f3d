#pragma once

namespace engine {

/// Marks an exception that the game cannot run past, such as a content file that is missing or malformed where it is
/// needed, or a row that a table lacks. No guard of a hook or callback stops it: it leaves the frame and ends the game
/// with its message. Whether an exception is one goes by its type alone, not by where it is thrown.
class Fatal {
public:
    virtual ~Fatal() = default;
};

}  // namespace engine
