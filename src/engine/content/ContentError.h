#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A malformed file or value. `place` names the file and where in it the fault is.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& place, const std::string& fault) : std::runtime_error(place + ": " + fault) {}
};

}  // namespace engine
