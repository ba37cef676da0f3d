/*
 * Moves the node at constant speed along the straight line and adds a height that is zero at both
 * ends.
 */
#include "core/curves/ParaCurveHelp.h"

using namespace engine;

void ParaCurveHelp::SetParams(Vec3 fromPos, Vec3 toPos, float flyTm, Callback cb) {
    onArrival = std::move(cb);
    start = fromPos;
    direction = normalized(toPos - fromPos);
    speed = flyTm > 0 ? glm::distance(fromPos, toPos) / flyTm : 0;
    verticalOffset = kUp * verticalSpeed * flyTm * 0.5f;
    elapsedTime = 0;
    totalTime = flyTm;

    // A flight that takes no time is there at once.
    trans->setPosition(flyTm > 0 ? fromPos : toPos);
    trans->setRotation(lookRotation(direction));
    trans->skipInterpolation();
}

void ParaCurveHelp::Update() {
    if (totalTime > 0 && elapsedTime <= totalTime) {
        elapsedTime += deltaTime();
        // k runs from -2 to 2, so 4 - k * k goes from 0 to 4 and back. With verticalSpeed 3 and 2
        // seconds, verticalOffset is 3 long and the peak is 12.
        const float k = (elapsedTime / totalTime - 0.5f) * 4;
        trans->setPosition(start + direction * speed * elapsedTime + verticalOffset * (4 - k * k));
    } else if (const Callback arrived = std::exchange(onArrival, {})) {
        // The member is already empty here, so the callback may start a new flight with its own
        // callback.
        arrived();
    }
}
