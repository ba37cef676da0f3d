/*
 * Pins how Saturated brings 64-bit and decimal values into an int: whatever lies outside the
 * limits stops at the nearer one instead of wrapping round.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "config/Saturated.h"

namespace {

constexpr int kTop = std::numeric_limits<int>::max(), kBottom = std::numeric_limits<int>::min();

TEST(Saturated, SumsAndProductsStopAtTheIntsLimits) {
    const struct {
        std::int64_t wide;
        int held;
    } clamps[] = {{0, 0},
                  {kTop, kTop},
                  {std::int64_t{kTop} + 1, kTop},
                  {std::int64_t{kTop} * kTop, kTop},
                  {kBottom, kBottom},
                  {std::int64_t{kBottom} - 1, kBottom}};
    for (const auto& [wide, held] : clamps)
        EXPECT_EQ(Saturated::clamped(wide), held) << wide;
    // The limits can be narrowed: first the lower one alone, then both.
    EXPECT_EQ(Saturated::clamped(-5, 0), 0) << "a balance stops at 0";
    EXPECT_EQ(Saturated::clamped(std::int64_t{kTop} + 1, 0, 99), 99);

    EXPECT_EQ(Saturated::sum(kTop - 1, 1), kTop);
    EXPECT_EQ(Saturated::sum(kTop, 1), kTop);
    // The second operand, 4,000,000,000, is itself beyond an int, so it has to arrive in 64 bits.
    EXPECT_EQ(Saturated::sum(60000, std::int64_t{2'000'000'000} * 2), kTop);
    EXPECT_EQ(Saturated::sum(kTop, -1), kTop - 1) << "spending from a full purse";
    // Twice 1,073,741,823 is 2,147,483,646, one below the top; the next line's product is
    // 2,147,483,648, one above it.
    EXPECT_EQ(Saturated::product(1'073'741'823, 2), kTop - 1);
    EXPECT_EQ(Saturated::product(1'073'741'824, 2), kTop);
    EXPECT_EQ(Saturated::product(30'000'000, 72), kTop);
    EXPECT_EQ(Saturated::product(-30'000'000, 72), kBottom);
}

// Rounding up goes towards the top, so -12.7 gives -12 both ways. NaN, which no comparison can
// place, gives 0.
TEST(Saturated, DecimalsAreTruncatedOrRoundedUpAndHeldInAnInt) {
    const double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int truncated, roundedUp;
    } cases[] = {{12.7, 12, 13},
                 {-12.7, -12, -12},
                 {2147483646.5, kTop - 1, kTop},
                 {2147483647.5, kTop, kTop},
                 {double(float(kTop)), kTop, kTop},  // the float nearest the top lies above it
                 {5.3e15, kTop, kTop},
                 {kInfinity, kTop, kTop},
                 {-2147483648.5, kBottom, kBottom},
                 {-kInfinity, kBottom, kBottom},
                 {std::nan(""), 0, 0}};
    for (const auto& [value, truncated, roundedUp] : cases) {
        EXPECT_EQ(Saturated::truncated(value), truncated) << value;
        EXPECT_EQ(Saturated::roundedUp(value), roundedUp) << value;
    }
}

}  // namespace
