/*
 * Sizes a beam's sphere from the wave's width and opens it briefly to hurt the hero.
 */
#include "enemies/skills/SkillWaveBeam.h"

#include "enemies/Blows.h"

using namespace engine;

namespace {

constexpr float kLiveSeconds = 0.5f;

}  // namespace

void SkillWaveBeam::SetSphereRadius(float width) {
    // A width of 30 gives a radius of 19, and a width of 6 gives 3.8.
    sphere().setRadius(width * 19 / 30);
    node().at("effect").setLocalScale(radius());
}

void SkillWaveBeam::SetColiderEnable(bool flag) {
    sphere().setEnabled(flag);
    if (flag)
        after(kLiveSeconds, [this] { SetColiderEnable(false); });
}

void SkillWaveBeam::onTriggerEnter(Collider& other) {
    if (belongsToHero(other))
        hurtHero(_damage * _damageTime);
}
