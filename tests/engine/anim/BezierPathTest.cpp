/*
 * Checks that a BezierPath is measured by distance travelled, and that a PathTrack places such a
 * path in the world through its node. The path tests need no engine and use plain TEST; only the
 * track needs a scene.
 */
#include "engine/anim/PathTrack.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

const std::vector<Vec3> kHop{{0, 0, 0}, {0, 12, 10}, {0, 16, 40}, {5, 12, 52}, {5, 0, 60}};

TEST(BezierPath, PassesEveryWaypointInOrderAtAnEvenSpeed) {
    const BezierPath path(kHop, false);
    // Starts below zero so that the first waypoint, at distance 0, counts as further on.
    float previous = -1;
    for (const Vec3 waypoint : kHop) {
        const float distance = path.distanceNearest(waypoint);
        EXPECT_GT(distance, previous);
        expectNear(path.pointAt(distance, PathEnd::Stop), waypoint);
        previous = distance;
    }
    // Both ends of a step must lie on the path, since Stop would cut short a step past the end.
    for (float distance = 0; distance + 1 < path.length(); ++distance) {
        const Vec3 step = path.pointAt(distance + 1, PathEnd::Stop) - path.pointAt(distance, PathEnd::Stop);
        EXPECT_NEAR(glm::length(step), 1, 0.01f);
        EXPECT_LT(angleBetween(step, path.directionAt(distance + 0.5f, PathEnd::Stop)), 3);
    }
}

TEST(BezierPath, BeyondItsEndsItLoopsReversesOrStops) {
    const std::vector<Vec3> ends{{0, 0, 0}, {10, 0, 0}};
    const BezierPath line(ends, false);
    // On a line of length 10, 13 is 3 too far: Loop goes on from the start to 3, Reverse comes
    // back to 7.
    expectNear(line.pointAt(13, PathEnd::Loop), {3, 0, 0});
    expectNear(line.pointAt(13, PathEnd::Reverse), {7, 0, 0});
    expectNear(line.pointAt(13, PathEnd::Stop), {10, 0, 0});
    expectNear(line.pointAt(-2, PathEnd::Stop), {0, 0, 0});

    const BezierPath closed(kHop, true);
    expectNear(closed.pointAt(closed.length(), PathEnd::Stop), kHop.front());
}

TEST(BezierPath, OneWaypointOrNoneIsAPlaceToStand) {
    // Two equal waypoints give a path of length 0, which Loop must not divide by.
    const std::vector<Vec3> twice{{1, 2, 3}, {1, 2, 3}};
    expectNear(BezierPath(twice, true).pointAt(5, PathEnd::Loop), {1, 2, 3});
    expectNear(BezierPath().pointAt(5, PathEnd::Reverse), kZero);
}

using PathTrackTest = EngineTest;

TEST_F(PathTrackTest, CarriesItsPathAlongWithItsNode) {
    PathTrack& track =
        make(R"({"position": [100, 0, 0], "rotation": [0, 90, 0], "PathTrack": {}})").require<PathTrack>();
    track.setPath({std::vector<Vec3>{{0, 0, 0}, {0, 0, 10}}, false});
    // The quarter turn lays the path's z axis along world x, so 4 along it is 100 + 4.
    expectNear(track.pointAt(4, PathEnd::Stop), {104, 0, 0});
    expectNear(track.rotationAt(4, PathEnd::Stop) * kForward, kRight);
    EXPECT_NEAR(track.distanceNearest({107, 5, 5}), 7, 1e-3f);
}

}  // namespace
