#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/render/Paint.h"

namespace engine {

class Fields;

/// What an effect throws out and how that moves and looks. Every field is explained in docs/content/effects.md.
struct Emitter {
    /// Each particle draws its own value from between the two ends.
    struct Range {
        float low = 0;
        float high = low;

        float pick(RandomStream& dice) const { return dice.range(low, high); }
    };

    /// Where particles are born. They leave outwards unless the emitter has an `aim`.
    enum class Shape { Sphere, Dome, Ring, Disc, Circle, Box };
    /// How a particle's quad is turned.
    enum class Facing { Camera, Ground, Front, Upright, Motion };

    void describe(Fields& fields);
    /// Seconds from the start until the last particle has gone; for a loop, that of one round.
    float totalSeconds() const;

    // When.
    float delay = 0;
    float duration = 1;
    int rounds = 1;
    bool loop = false;
    int burst = 0;      ///< Particles at the start of each round.
    float rate = 0;     ///< Particles a second.
    float perUnit = 0;  ///< Particles for each unit that the node travels.
    Range life{1};
    bool lasting = false;  ///< Particles never die; their curves start over after each `life`.
    bool autoplay = true;

    // Where and whither.
    Shape shape = Shape::Sphere;
    Range radius;
    Vec3 box{1};
    bool even = false;  ///< A burst is spaced evenly round a ring or a circle.
    Vec3 aim{0};
    float spread = 0;  ///< Degrees.
    Range velocity;
    float drag = 0;
    Vec3 drift{0};
    float gravity = 0;
    float orbit = 0;     ///< Degrees a second about the node's y axis.
    bool world = false;  ///< Particles stay behind when the node moves on.

    // The look.
    const Texture* sprite = nullptr;
    Blend blend = Blend::Alpha;
    Facing facing = Facing::Camera;
    Range size{1};
    float aspect = 1;   ///< Height over width.
    float stretch = 0;  ///< Facing::Motion: extra length, in seconds of travel.
    float nearer = 0;   ///< Drawn this much nearer to the camera, so that a floor or a body does not cut it.
    Range angle;
    Range spin;
    Color color;
    std::vector<float> sizes{1};  ///< The three curves: evenly spaced values from birth to death.
    std::vector<float> alphas{1, 1, 0};
    std::vector<Color> colors{Color{}};
};

}  // namespace engine
