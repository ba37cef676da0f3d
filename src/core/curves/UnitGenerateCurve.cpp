/*
 * Collects the waypoints' current positions, less the offset, as a Bezier path for the node's
 * PathTrack, which is added if the node has none.
 */
#include "core/curves/UnitGenerateCurve.h"

#include "engine/anim/PathTrack.h"

using namespace engine;

void UnitGenerateCurve::StartCurve(Vec3 delta) {
    std::vector<Vec3> wayPtPoss;
    wayPtPoss.reserve(waypoints.size());
    for (const Ref<Node>& waypoint : waypoints)
        wayPtPoss.push_back(waypoint->position() - delta);
    node().getOrAdd<PathTrack>().setPath(BezierPath(wayPtPoss, closedLoop));
}
