/*
 * Turns each recorded birth into a quad for the moment of drawing, and stores nothing. The
 * particle's seed starts its random numbers anew, from which it is launched; it is then carried to
 * its present age by formula, not step by step, and given its axes, size, angle and colour. All
 * draws come from one stream, so their number and order must not depend on age or view, or
 * particles would jump about from frame to frame.
 */
#include <cmath>
#include <numbers>

#include "engine/anim/Curve.h"
#include "engine/anim/particles/ParticleCloud.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using Shape = Emitter::Shape;
using Facing = Emitter::Facing;

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// A position and a velocity.
struct Flight {
    Vec3 position;
    Vec3 velocity;
};

/// The unit directions of a quad's width and height.
struct Axes {
    Vec3 across;
    Vec3 along;
};

/// The point of the unit sphere at `height` (-1..1) and `place` (0..1) round its axis.
Vec3 onSphere(float height, float place) {
    // Place 0 lies on +z and 0.25 on +x. A height beyond 1 either way would ask for the root of a
    // negative number.
    const float girth = std::sqrt(1 - height * height);
    return {girth * std::sin(place * kFullTurn), height, girth * std::cos(place * kFullTurn)};
}

Vec3 outwards(Shape shape, float place, RandomStream& dice) {
    const Vec3 level = onSphere(0, place);
    switch (shape) {
        case Shape::Ring:
        case Shape::Disc: return level;
        // The same ring stood upright, in the node's xy plane.
        case Shape::Circle: return {level.x, level.z, 0};
        case Shape::Dome: return onSphere(dice.unit(), place);
        case Shape::Sphere:
        case Shape::Box: break;
    }
    // An even draw of the height covers the sphere evenly, because bands of equal height have
    // equal area.
    return onSphere(dice.range(-1.f, 1.f), place);
}

Vec3 scattered(Vec3 direction, float degrees, RandomStream& dice) {
    // Picks evenly from the cap round the up axis, which is then turned onto the direction: 90
    // degrees gives heights from 0 to 1, half a sphere, and 180 gives all of it.
    const float height = dice.range(std::cos(glm::radians(degrees)), 1.f);
    return Quat(kUp, direction) * onSphere(height, dice.unit());
}

Flight launch(const Emitter& emitter, float place, RandomStream& dice) {
    Vec3 direction = outwards(emitter.shape, place, dice);
    Vec3 position = direction * emitter.radius.pick(dice);
    // The root spreads particles evenly over the area: a draw of 0.25 lands at half the radius,
    // within which lies a quarter of the disc.
    if (emitter.shape == Shape::Disc)
        position *= std::sqrt(dice.unit());
    // The box is centred on the node and replaces the position only; the direction is still a
    // random one from the sphere.
    if (emitter.shape == Shape::Box)
        position = emitter.box * (Vec3{dice.unit(), dice.unit(), dice.unit()} - 0.5f);

    // The aim changes where particles go, not where they are born.
    if (emitter.aim != Vec3(0))
        direction = normalized(emitter.aim);
    if (emitter.spread > 0)
        direction = scattered(direction, emitter.spread, dice);
    return {position, direction * emitter.velocity.pick(dice)};
}

/// How many seconds of unslowed motion `age` seconds under drag amount to.
float coasted(float age, float drag) {
    // This nears 1 / drag as the age grows, so with a drag of 2 a particle never coasts further
    // than half a second's worth.
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

/// Where a launched particle has got to after `age` seconds, in the world.
Flight fly(const Emitter& emitter, Flight start, float age, const Mat4& frame, float scale) {
    const float slowed = std::exp(-emitter.drag * age);
    const Quat orbit = glm::angleAxis(glm::radians(emitter.orbit * age), kUp);
    // Drift is added after the orbit and is not slowed by drag.
    const Vec3 position = orbit * (start.position + start.velocity * coasted(age, emitter.drag)) + emitter.drift * age;
    const Vec3 velocity = orbit * (start.velocity * slowed) + emitter.drift;
    // Gravity is applied outside the frame, so it pulls down in the world however the node is
    // turned. This is a speed; the distance takes half the age, as the speed grew from 0: a
    // gravity of 10 at scale 1 gives 20 a second and 20 units after 2 seconds.
    const Vec3 fall = kUp * (-emitter.gravity * scale * age);
    return {Vec3(frame * Vec4(position, 1)) + fall * (age / 2), Vec3(frame * Vec4(velocity, 0)) + fall};
}

Axes axesOf(Facing facing, const Mat4& frame, const ParticleCloud::View& view, Vec3 velocity) {
    switch (facing) {
        case Facing::Ground: return {normalized(Vec3(frame[0])), normalized(Vec3(frame[2]))};
        case Facing::Front: return {normalized(Vec3(frame[0])), normalized(Vec3(frame[1]))};
        case Facing::Upright: return {view.right, kUp};
        case Facing::Motion: {
            // The velocity as the viewer sees it, without its depth. Flying to the right gives (1,
            // 0), so the quad's height runs along right and its width along minus up.
            const Vec3 seen = normalized(Vec3(glm::dot(velocity, view.right), glm::dot(velocity, view.up), 0));
            return {view.right * seen.y - view.up * seen.x, view.right * seen.x + view.up * seen.y};
        }
        case Facing::Camera: break;
    }
    return {view.right, view.up};
}

Axes turnedClockwise(Axes axes, float degrees) {
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    return {axes.across * cosine - axes.along * sine, axes.across * sine + axes.along * cosine};
}

}  // namespace

std::vector<ParticleCloud::Quad> ParticleCloud::quads(const Node& node, const View& view) const {
    std::vector<Quad> all;
    if (particles.empty())
        return all;
    all.reserve(particles.size());
    const Mat4 frame = node.drawMatrix();
    // Particles that stay behind keep the frame of their birth, while the others follow the node's
    // present one.
    for (const Particle& particle : particles)
        all.push_back(quad(particle, emitter.world ? particle.frame : frame, view));
    return all;
}

ParticleCloud::Quad ParticleCloud::quad(const Particle& particle, const Mat4& frame, const View& view) const {
    RandomStream dice(particle.seed);
    const float age = clock - particle.birth;
    // Lasting particles outlive their life, so their curves start over: with a life of 2, an age
    // of 5 reads them at 0.5.
    const float lived = glm::fract(age / particle.life);
    // Only the length of the x axis counts as the scale of size, gravity and nearness.
    const float scale = glm::length(Vec3(frame[0]));
    const Flight flight = fly(emitter, launch(emitter, particle.place, dice), age, frame, scale);

    const float width = emitter.size.pick(dice) * valueAlong(emitter.sizes, lived) * scale;
    const float height = std::abs(width) * emitter.aspect + glm::length(flight.velocity) * emitter.stretch;
    // Drawn in a statement of its own, because C++ does not fix which side of a sum is worked out
    // first, and the two draws must not change places.
    const float firstAngle = emitter.angle.pick(dice);
    // Drag slows the spin just as it slows the flight.
    const float angle = firstAngle + emitter.spin.pick(dice) * coasted(age, emitter.drag);
    const Axes axes = turnedClockwise(axesOf(emitter.facing, frame, view, flight.velocity), angle);
    const Vec3 side = axes.across * (width / 2), rise = axes.along * (height / 2);
    // An upright particle stands on its position, so that a column grows out of the ground.
    Vec3 centre = emitter.facing == Facing::Upright ? flight.position + rise : flight.position;
    centre += normalized(view.eye - centre) * (emitter.nearer * scale);

    Color color = emitter.color * valueAlong(emitter.colors, lived);
    color.a *= valueAlong(emitter.alphas, lived);
    return {{{centre - side + rise, {0, 0}, color},
             {centre + side + rise, {1, 0}, color},
             {centre + side - rise, {1, 1}, color},
             {centre - side - rise, {0, 1}, color}}};
}

}  // namespace engine
