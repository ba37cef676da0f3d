#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/Fatal.h"

/// A table that is missing or malformed, or a row that it does not have.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// A fault in the file `place`, which the message starts with.
    ConfigError(const std::string& place, const std::string& fault)
        : runtime_error(place + ": " + fault), file(place) {}

    /// The file that is at fault, or empty if the message does not say.
    const std::string& place() const { return file; }

private:
    std::string file;
};

/// A table that is missing or malformed: the game cannot run without it.
class BrokenTable final : public ConfigError, public engine::Fatal {
public:
    using ConfigError::ConfigError;
};

/// A row that is looked up and that its table lacks. Wherever the game meets it, it cannot go on: what needed the row
/// is left half done. Code that can do without the row asks with `find` instead.
class MissingRow final : public ConfigError, public engine::Fatal {
public:
    using ConfigError::ConfigError;
};
