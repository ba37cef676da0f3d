#pragma once

#include <stdexcept>

#include "engine/base/Fatal.h"

/// A table that is missing or malformed, or a row that it does not have.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A table that is missing or malformed: the game cannot run without it, as it can without one row.
class BrokenTable final : public ConfigError, public engine::Fatal {
public:
    using ConfigError::ConfigError;
};
