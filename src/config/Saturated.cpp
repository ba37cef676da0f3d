#include "config/Saturated.h"

#include <cmath>

namespace {

/// Clamped while still a double: converting a double beyond the int's range is undefined.
int toInt(double whole) {
    if (std::isnan(whole))
        return 0;
    if (whole >= double(Saturated::kMost))
        return int(Saturated::kMost);
    if (whole <= double(Saturated::kLeast))
        return int(Saturated::kLeast);
    return int(whole);
}

}  // namespace

int Saturated::truncated(double value) {
    return toInt(std::trunc(value));
}

int Saturated::roundedUp(double value) {
    return toInt(std::ceil(value));
}
