#include "profile/Decimals.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace {

/// A double holds 15 to 17; the rounding errors of a handful of operations stay below the 14th.
constexpr int kSignificantDigits = 12;
/// Up to here a power of ten is exact in a double.
constexpr int kMostDecimals = 22;

}  // namespace

double Decimals::asWritten(float value) {
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);  // the shortest exact form
    double decimal = value;
    std::from_chars(text, written.ptr, decimal);
    return decimal;
}

double Decimals::cleaned(double value) {
    if (value == 0 || !std::isfinite(value))
        return value;
    const int decimals = kSignificantDigits - 1 - int(std::floor(std::log10(std::abs(value))));
    if (decimals <= 0 || decimals > kMostDecimals)
        return value;  // far from any number that the game shows
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}
