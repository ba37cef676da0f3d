/*
 * Checks when an untouched screen counts as calm, and how short a frame may be at a given display
 * rate.
 */
#include <gtest/gtest.h>

#include "engine/os/FramePace.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

TEST(FramePaceTest, OnlyACalmScreenLeftUntouchedSlowsToItsOwnRate) {
    struct Case {
        bool allowed;
        std::chrono::milliseconds untouched;
        bool calm;
    };
    FramePace pace;
    for (const Case c : {Case{false, 60s, false}, {true, 2999ms, false}, {true, 3s, true}}) {
        pace.calmWhenUntouched = c.allowed;
        EXPECT_EQ(pace.isCalm(c.untouched), c.calm) << c.untouched.count() << " ms";
    }
    EXPECT_EQ(FramePace::shortestFrame(144, true), std::chrono::steady_clock::duration(1s) / FramePace::kCalmRate);
}

TEST(FramePaceTest, OtherwiseFramesFollowTheDisplayAndWakeJustBeforeItsVsync) {
    // At 120 frames a second a frame lasts 8.333 ms, so the shortest allowed is 7.833 ms; a
    // display rate of zero counts as 60.
    EXPECT_EQ(FramePace::shortestFrame(120, false), std::chrono::steady_clock::duration(1s) / 120 - 500us);
    EXPECT_EQ(FramePace::shortestFrame(0, false), FramePace::shortestFrame(60, false));
}

}  // namespace
