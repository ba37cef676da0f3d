#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/particles/Emitter.h"

namespace engine {

class Node;

/// The live particles of one emitter. Only births are recorded: where a particle is and how it looks follows from
/// its age and its seed, and is worked out when it is drawn. The game's random source is never touched.
class ParticleCloud {
public:
    /// The viewer's axes and place in the world.
    struct View {
        Vec3 right{1, 0, 0};
        Vec3 up{0, 1, 0};
        Vec3 eye{0};
    };
    using Quad = std::array<Vertex, 4>;

    /// Removes all particles and begins again.
    void restart();
    /// Ends the emission; the particles that are out live on, except lasting ones.
    void stop();
    void clear();
    /// Whether there are particles, or more to come.
    bool isPlaying() const { return emitting || !particles.empty(); }
    size_t count() const { return particles.size(); }

    void advance(float seconds, const Node& node);
    /// One quad for each particle, oldest first.
    std::vector<Quad> quads(const Node& node, const View& view) const;

    Emitter emitter;
    float speed = 1;  ///< Of playback.

private:
    struct Particle {
        float birth;
        float life;
        std::uint32_t seed;
        float place;  ///< Round a ring, 0..1.
        Mat4 frame;   ///< The node's at birth, for particles that stay behind.
    };
    struct Travel;

    void emit(float before, const Node& node);
    void add(float birth, const Travel& travel, float evenPlace = -1);
    Quad quad(const Particle& particle, const Mat4& frame, const View& view) const;

    std::vector<Particle> particles;
    bool emitting = false;
    float clock = 0;  ///< Seconds since the delay ended.
    int roundsBegun = 0;
    float owed = 0;  ///< The fraction of a particle that rate and travel have earned so far.
    std::optional<Vec3> lastPosition;
};

}  // namespace engine
