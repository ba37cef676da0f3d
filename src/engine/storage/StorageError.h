#pragma once

#include <stdexcept>

namespace engine {

/// The profile cannot be reached, read or written, or lacks a value. The message is fit for a terminal.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file could be read, but what it holds is no profile.
class DamagedFileError : public StorageError {
public:
    using StorageError::StorageError;
};

}  // namespace engine
