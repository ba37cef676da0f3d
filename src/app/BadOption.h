#pragma once

#include <stdexcept>

/// Something that the command line got wrong, such as a value out of range or a switch that the first scene cannot
/// take. It ends a program with its message and the status of a bad option, apart from faults of the content.
class BadOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
