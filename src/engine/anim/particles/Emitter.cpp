/*
 * Reads an emitter's settings, turns down those that the particle arithmetic cannot bear, and
 * works out how long an emitter runs.
 */
#include "engine/anim/particles/Emitter.h"

#include "engine/content/Fields.h"
#include "engine/render/Texture.h"

namespace engine {

constexpr auto enumNames(Emitter::Shape) {
    return std::array{"sphere", "dome", "ring", "disc", "circle", "box"};
}

constexpr auto enumNames(Emitter::Facing) {
    return std::array{"camera", "ground", "front", "upright", "motion"};
}

void transfer(Fields& fields, Emitter::Range& range) {
    Vec2 ends{range.low, range.high};
    transfer(fields, ends);
    range = {ends.x, ends.y};
}

void Emitter::describe(Fields& fields) {
    fields("delay", delay)("duration", duration)("rounds", rounds)("loop", loop)("autoplay", autoplay);
    fields("burst", burst)("rate", rate)("perUnit", perUnit)("life", life)("lasting", lasting);
    fields("shape", shape)("radius", radius)("box", box)("even", even)("aim", aim)("spread", spread);
    fields("velocity", velocity)("drag", drag)("drift", drift)("gravity", gravity)("orbit", orbit)("world", world);
    fields("sprite", sprite)("blend", blend)("facing", facing)("size", size)("aspect", aspect)("stretch", stretch);
    fields("nearer", nearer)("angle", angle)("spin", spin);
    fields("color", color)("sizes", sizes)("alphas", alphas)("colors", colors);

    // A looping emitter with a duration of 0 would start rounds without end, as each would begin
    // at 0. A life divides the age when the curves are read.
    if (duration <= 0 || life.low <= 0 || life.high < life.low)
        fields.fail("duration and life must be above 0");
    // Reading a curve takes its size less one, which would wrap round for an empty one.
    if (sizes.empty() || alphas.empty() || colors.empty())
        fields.fail("a curve needs at least one value");
}

float Emitter::totalSeconds() const {
    // A stream runs on to the end of the last round, but bursts come only at its start: with 3
    // rounds of 1 second and a life of 2, that is 5 seconds against 4.
    const bool streams = rate > 0 || perUnit > 0;
    return delay + duration * float(streams ? rounds : rounds - 1) + life.high;
}

}  // namespace engine
