#pragma once

#include <stdexcept>

/// A table that is missing or malformed, or a row that it does not have.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
