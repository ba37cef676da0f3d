#pragma once

#include <functional>

#include "playtest/Script.h"

namespace playtest {

class Player;

/// A command that has been read and can be played. It throws if it fails.
using Action = std::function<void(Player&)>;

/// Reads a whole command; throws a Failure if it is malformed. To add one, see the table in Commands.cpp.
Action parseCommand(std::string_view text);

}  // namespace playtest
