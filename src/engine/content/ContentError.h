#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/Fatal.h"

namespace engine {

/// A malformed file or value. `place` names the file and where in it the fault is. Where the game meets one, it
/// cannot go on as its content says, so the game ends; code that can do without the value catches it on the spot.
class ContentError : public std::runtime_error, public Fatal {
public:
    ContentError(const std::string& place, const std::string& fault) : std::runtime_error(place + ": " + fault) {}
};

}  // namespace engine
