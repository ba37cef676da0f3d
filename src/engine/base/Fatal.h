#pragma once

#include <stdexcept>

namespace engine {

/// Marks an exception that the game cannot run past, such as a content file that is missing or malformed where it is
/// needed. No guard of a hook or callback stops it: it leaves the frame and ends the game with its message.
class Fatal {
public:
    virtual ~Fatal() = default;
};

/// What a set-up hook threw, such as a row that the tables lack: it has left its object half made, and every later
/// frame would meet that object. It carries the message of the exception that was thrown.
class HalfMade final : public std::runtime_error, public Fatal {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
