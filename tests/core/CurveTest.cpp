/*
 * Checks movement along curves: a thrown object's arc with its arrival callback, and a jump's path
 * through waypoints. The flights are stepped by hand, one Update after each frame, so that
 * positions can be compared at exact times.
 */
#include "core/CoreTest.h"
#include "core/curves/ParaCurveHelp.h"
#include "core/curves/UnitGenerateCurve.h"
#include "engine/anim/PathTrack.h"

using namespace engine;

namespace {

class Curves : public CoreTest {
protected:
    void fly(int steps) {
        while (steps-- > 0) {
            // A sixteenth of a second is exact in binary, so sixteen steps make one second without
            // rounding error.
            runner.frame(0.0625);
            flight.Update();
        }
    }

    Node& bomb = scene().create("Bomb");
    ParaCurveHelp flight{bomb};
    int arrivals = 0;
};

TEST_F(Curves, AFlightArcsOvershootsByAStepAndArrivesOnce) {
    flight.SetParams(kZero, {16, 0, 0}, 1, [this] { ++arrivals; });
    expectNear(bomb.forward(), kRight);
    fly(8);
    expectNear(bomb.position(), {8, 6, 0});
    fly(8);
    expectNear(bomb.position(), {16, 0, 0});
    fly(1);
    EXPECT_EQ(arrivals, 0);
    fly(5);
    // The height follows 24t(1 - t): 6 at t = 0.5 and -1.59375 at t = 1.0625. The step past the
    // end still moves the bomb, and a later one reports the arrival and leaves it there.
    expectNear(bomb.position(), {17, -1.59375f, 0});
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Curves, AnArrivalMayStartTheNextFlightEvenOneThatTakesNoTime) {
    // The callback replaces the very flight that is calling it, and the new one has a duration of
    // 0, which must still end at its target.
    flight.SetParams(kZero, kRight, 0.1f, [this] { flight.SetParams(kRight, kUp, 0, [this] { ++arrivals; }); });
    fly(10);
    EXPECT_EQ(arrivals, 1);
    expectNear(bomb.position(), kUp);
}

TEST_F(Curves, AJumpsPathRunsThroughItsWaypointsInTheWorld) {
    Node& jump = make(R"({"position": [5, 0, 5], "UnitGenerateCurve": {"closedLoop": false, "waypoints": ["A", "B"]},
                          "children": [{"name": "A"}, {"name": "B", "position": [2, 1, 0]}]})");
    jump.require<UnitGenerateCurve>().StartCurve(jump.position());
    expectNear(jump.require<PathTrack>().pointAt(0, PathEnd::Stop), {5, 0, 5});
    expectNear(jump.require<PathTrack>().pointAt(100, PathEnd::Stop), {7, 1, 5});
}

}  // namespace
