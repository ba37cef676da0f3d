/*
 * Moves the hero along `followPath` on each physics step while a jump is running. The distance
 * travelled gives his position and rotation, and coming near a waypoint triggers what its role
 * asks for: an animation segment, a change between slowing and speeding up, or a short stop. The
 * last waypoint ends the jump and starts a timer that walks him into the level.
 */
#include "combat/hero/PathFollower.h"

#include "combat/effects/GroundEffManage.h"
#include "combat/hero/TufkaItem.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "engine/physics/Body.h"

using namespace engine;

namespace {

constexpr float kTakeOffSpeed = 120, kSpeedChangePerStep = 0.1f;
constexpr float kWayPointRadius = 5;
constexpr float kLandingSeconds = 0.15f, kUntilWalkIn = 0.5f;

enum WayPointRole { kGround, kRise, kTop, kFall, kRolesPerHop };

}  // namespace

TufkaItem& PathFollower::hero() const {
    return node().require<TufkaItem>();
}

// Starts with every waypoint unvisited. The order matters, since a point's index alone decides its
// role.
void PathFollower::SetPoints(std::span<const Ref<Node>> points) {
    pace = kTakeOffSpeed;
    isSpdDn = true;
    wayPoints.clear();
    for (const Ref<Node>& point : points) {
        const Vec3 at = point->position();
        Debugger::Log("pathfollow setpoints..{} ({}, {}, {})", wayPoints.size(), at.x, at.y, at.z);
        wayPoints.push_back({at});
    }
}

void PathFollower::onPhysicsStep() {
    if (!isStart || !followPath || Fight::get().isPaused)
        return;
    distanceTravelled += speed() * deltaTime();
    node().require<Body>().carry(followPath->pointAt(distanceTravelled, endOfPathInstruction));
    node().setRotation(followPath->rotationAt(distanceTravelled, endOfPathInstruction));
    hero().CorretEng();

    // Each waypoint fires once, when he first comes within 5 units of it; without the flag it
    // would fire on every step spent inside that radius.
    for (size_t i = 0; i < wayPoints.size(); ++i)
        if (!wayPoints[i].visited && glm::distance(wayPoints[i].position, node().position()) < kWayPointRadius)
            reach(i);
    waitOnLanding();
    UpdateSpeed();
}

void PathFollower::reach(size_t index) {
    wayPoints[index].visited = true;
    const bool last = index + 1 == wayPoints.size();
    // The index modulo four is the role. Of nine points, index 4 is a landing between two hops and
    // stops him, while index 8 is also a ground point but, being last, goes straight to
    // `finishJump`.
    switch (index % kRolesPerHop) {  // NOLINT(bugprone-switch-missing-default-case): the roles are every remainder
        case kGround:
            isSpdDn = true;
            if (index > 0 && !last) {
                isWait = true;
                pace = 0;
                waitAccTm = kLandingSeconds;
            }
            break;
        case kRise: hero().PlayJumpSeg(2); break;
        case kTop: isSpdDn = false; break;
        case kFall: hero().PlayJumpSeg(3); break;
    }
    if (last)
        finishJump();
}

void PathFollower::waitOnLanding() {
    // The countdown runs only while he waits, because the first test cuts the second one short.
    if (!isWait || (waitAccTm -= deltaTime()) >= 0)
        return;
    isWait = false;
    pace = kTakeOffSpeed;
    hero().PlayJumpSeg(1);
    GroundEffManage::Instance().PlayGroundEff("startJump", node().position());
    SoundManage::PlayDogRollSound();
}

// He loses 0.1 of speed per step on the way up and gains it after the top: 50 steps after take-off
// the pace has gone from 120 to about 115. It stays at 0 during a landing.
void PathFollower::UpdateSpeed() {
    if (!isWait)
        pace += isSpdDn ? -kSpeedChangePerStep : kSpeedChangePerStep;
}

void PathFollower::finishJump() {
    isStart = false;
    distanceTravelled = 0;
    pace = kTakeOffSpeed;
    hero().EndCurve();
    finJumpTmr.replace(after(kUntilWalkIn, [this] {
        // The level is looked up when the timer fires, not when the jump ends.
        const Fight& fight = Fight::get();
        hero().MoveTowardTarget(*Ref(fight.GetEnterObj(fight.curLevel)));
    }));
}
