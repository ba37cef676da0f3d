#pragma once

#include <cstdint>
#include <limits>

/// Amounts as the save keeps them: in an int. A reward, a price or a life that is worked out from table values can
/// pass what an int holds (a chapter's idle gold times the hours away, a level's coins doubled, a boss's life times its
/// level's growth), so it is worked out wide and handed to one of these, which clamp it to the int's range. A balance
/// then fills up to the top rather than wrapping round below 0, and what a panel shows is what is paid.
namespace Saturated {

inline constexpr std::int64_t kMost = std::numeric_limits<int>::max();
inline constexpr std::int64_t kLeast = std::numeric_limits<int>::min();

/// `value` within `least` and `most`, which default to the int's own limits.
constexpr int clamped(std::int64_t value, std::int64_t least = kLeast, std::int64_t most = kMost) {
    return int(value < least ? least : value > most ? most : value);
}
/// `value` truncated toward 0, as an int conversion does, then clamped. Not a number is 0.
int truncated(double value);
/// `value` rounded up, then clamped. Not a number is 0.
int roundedUp(double value);

/// `amount + change` in the int's range.
constexpr int sum(int amount, std::int64_t change) {
    return clamped(amount + change);
}
/// `count * times` in the int's range.
constexpr int product(int count, int times) {
    return clamped(std::int64_t(count) * times);
}

}  // namespace Saturated
