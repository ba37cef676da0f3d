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

/// A cell that the code takes apart or relies on, and that is not of the shape that it needs, such as a list too short
/// for the element that is read or a text without the number it should end in. Wherever the game meets it, it cannot go
/// on: what was made of the cell is left half done. Its message names the file, the row, the column and the cell.
class BadCell final : public ConfigError, public engine::Fatal {
public:
    using ConfigError::ConfigError;
};
