#pragma once

#include "engine/scene/Node.h"

/// Flies a node from one point to another on a parabola. Its owner calls `Update` every frame or physics step.
class ParaCurveHelp {
public:
    explicit ParaCurveHelp(engine::Node& transform) : trans(transform) {}

    /// Starts a flight of `flyTm` seconds, in place of any earlier one.
    void SetParams(engine::Vec3 fromPos, engine::Vec3 toPos, float flyTm, engine::Callback cb = {});
    /// The last step ends a little beyond the target; the call after it reports the arrival, once.
    void Update();

    /// The arc peaks at twice this, times the flight's seconds, above the straight line.
    float verticalSpeed = 3;

private:
    engine::Ref<engine::Node> trans;
    engine::Vec3 start = engine::kZero, direction = engine::kZero, verticalOffset = engine::kZero;
    float speed = 0, elapsedTime = 0, totalTime = 0;
    engine::Callback onArrival;
};
