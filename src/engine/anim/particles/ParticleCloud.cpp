#include "engine/anim/particles/ParticleCloud.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Keeps a node that is carried across the map in one frame from flooding the screen.
constexpr size_t kMostParticles = 300;

std::uint32_t nextSeed() {
    static std::uint32_t seed = 0;
    return ++seed;
}

}  // namespace

/// The node's way through one frame, along which that frame's particles are spread.
struct ParticleCloud::Travel {
    Mat4 frameAt(float time) const {
        Mat4 placed = frame;
        if (end > start)
            placed[3] = Vec4(glm::mix(from, Vec3(frame[3]), (time - start) / (end - start)), 1);
        return placed;
    }

    float start = 0;
    float end = 0;
    Vec3 from{0};
    Mat4 frame{1};
};

void ParticleCloud::restart() {
    clear();
    emitting = true;
    clock = -emitter.delay;
    roundsBegun = 0;
    owed = 0;
    lastPosition.reset();
}

void ParticleCloud::stop() {
    emitting = false;
    if (emitter.lasting)
        particles.clear();
}

void ParticleCloud::clear() {
    emitting = false;
    particles.clear();
}

void ParticleCloud::advance(float seconds, const Node& node) {
    if (!isPlaying())
        return;
    const float before = clock;
    clock += seconds * speed;
    if (emitting && clock >= 0)
        emit(std::max(before, 0.f), node);
    if (!emitter.lasting)
        std::erase_if(particles, [this](const Particle& particle) { return clock >= particle.birth + particle.life; });
}

void ParticleCloud::emit(float before, const Node& node) {
    const float finish = emitter.duration * float(emitter.rounds);
    emitting = emitter.loop || clock < finish;

    Travel travel{.start = before, .end = emitting ? clock : finish};
    if (emitter.world) {
        travel.frame = node.drawMatrix();
        travel.from = lastPosition.value_or(Vec3(travel.frame[3]));
        lastPosition = Vec3(travel.frame[3]);
    }

    for (; emitter.loop || roundsBegun < emitter.rounds; ++roundsBegun) {
        const float roundStart = float(roundsBegun) * emitter.duration;
        if (roundStart > clock)
            break;
        for (int i = 0; i < emitter.burst; ++i)
            add(roundStart, travel, emitter.even ? float(i) / float(emitter.burst) : -1);
    }

    const float span = travel.end - travel.start;
    const float earned = emitter.rate * span + emitter.perUnit * glm::distance(travel.from, Vec3(travel.frame[3]));
    // Births beyond the room that is left would be refused: counting them down one by one would never end for a
    // node that is scaled or carried far beyond the map in one frame.
    const auto room = float(kMostParticles - std::min(particles.size(), kMostParticles));
    for (owed = std::min(owed + earned, room); owed >= 1; --owed)
        add(travel.end - span * (owed - 1) / earned, travel);
}

void ParticleCloud::add(float birth, const Travel& travel, float evenPlace) {
    if (particles.size() >= kMostParticles)
        return;
    RandomStream dice(nextSeed());
    const float life = emitter.life.pick(dice);
    particles.push_back({birth, life, nextSeed(), evenPlace < 0 ? dice.unit() : evenPlace, travel.frameAt(birth)});
}

}  // namespace engine
