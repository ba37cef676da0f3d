#pragma once

#include "engine/scene/Node.h"

/// The jump from one map piece to the next: it turns its waypoints into the path of the PathTrack on its node.
class UnitGenerateCurve : public engine::Component {
public:
    void describe(engine::Fields& fields) override { fields("closedLoop", closedLoop)("waypoints", waypoints); }

    /// Builds the path anew, through the waypoints' world positions less `delta`.
    void StartCurve(engine::Vec3 delta);

    bool closedLoop = true;
    std::vector<engine::Ref<engine::Node>> waypoints;
};
