#pragma once

#include "engine/anim/PathTrack.h"
#include "engine/scene/Node.h"

class TufkaItem;

/// Carries the hero along a jump between two pieces of the map. A hop is four waypoints: take-off, rise, top, fall.
/// It comes after `TufkaItem` in the template, so that it has the last word on his position.
class PathFollower : public engine::Component {
public:
    void describe(engine::Fields& fields) override { fields("endOfPathInstruction", endOfPathInstruction); }

    engine::Ref<engine::PathTrack> followPath;
    bool isStart = false;

    void SetPoints(std::span<const engine::Ref<engine::Node>> points);
    void SetPausedState(bool flag) { paused = flag; }
    float speed() const { return paused ? 0 : pace; }

    /// Goes on from the point of the path that is nearest to the hero.
    void OnPathChanged() { distanceTravelled = followPath->distanceNearest(node().position()); }
    void ClearFinJmpTmr() { finJumpTmr.cancel(); }

private:
    struct WayPoint {
        engine::Vec3 position;
        bool visited = false;
    };

    void onPhysicsStep() override;
    void reach(size_t index);
    void waitOnLanding();
    void UpdateSpeed();
    void finishJump();
    TufkaItem& hero() const;

    engine::PathEnd endOfPathInstruction = engine::PathEnd::Loop;
    std::vector<WayPoint> wayPoints;
    float pace = 0, distanceTravelled = 0, waitAccTm = 0;
    bool paused = false, isSpdDn = true, isWait = false;
    engine::Timer finJumpTmr;
};
