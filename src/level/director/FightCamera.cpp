/*
 * Places the camera at a fixed offset from the hero, or glides it there. While isCameraFollow is
 * off, UpdateCameraPos leaves the position to the running glide, whose end turns it on again.
 */
#include "level/director/FightCamera.h"

#include "combat/LivingItem.h"

using namespace engine;

void FightCamera::follow(Node& hero) {
    player = hero;
    UpdateCameraPos();
    node().skipInterpolation();
}

void FightCamera::UpdateCameraPos() {
    if (isCameraFollow)
        node().setPosition(CalCmePosByPlayer());
}

void FightCamera::CameraDoMove(float tm) {
    node().moveTo(CalCmePosByPlayer(), tm).onComplete([this] {
        isCameraFollow = true;
        player->require<LivingItem>().isUpdateHpPos = true;
    });
}

void FightCamera::moveClose(float seconds) {
    constexpr Vec3 kCloser{0, -6, 20};
    isCameraFollow = false;
    // moveBack returns to this spot, not to the hero, so moveClose has to come first.
    startSlowCmePos = node().position();
    node().moveTo(startSlowCmePos + kCloser, seconds);
}

void FightCamera::moveBack(float seconds, Callback then) {
    node().moveTo(startSlowCmePos, seconds).onComplete([this, then = std::move(then)] {
        isCameraFollow = true;
        then();
    });
}
