/*
 * Handles an effect as a whole by passing each request on to the particle clouds of its nodes.
 */
#include "engine/anim/particles/ParticleEffect.h"

#include "engine/anim/particles/ParticleCloud.h"
#include "engine/scene/Node.h"

namespace engine {

void restartParticles(Node& effect) {
    effect.visit([](Node& node) {
        // A cloud on an inactive node is left out; with autoplay it begins by itself once enabled.
        if (ParticleCloud* cloud = node.get<ParticleCloud>(); cloud && node.activeInScene())
            cloud->restart();
    });
}

void stopParticles(Node& effect) {
    for (ParticleCloud* cloud : effect.getAllBelow<ParticleCloud>())
        cloud->stop();
}

void setParticleSpeed(Node& effect, float factor) {
    for (ParticleCloud* cloud : effect.getAllBelow<ParticleCloud>())
        cloud->speed = factor;
}

float particleSeconds(Node& effect) {
    float longest = 0;
    // The clouds run side by side, so the longest one decides; without any the result is 0.
    for (const ParticleCloud* cloud : effect.getAllBelow<ParticleCloud>())
        longest = std::max(longest, cloud->emitter.totalSeconds());
    return longest;
}

}  // namespace engine
