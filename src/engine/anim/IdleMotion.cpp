/*
 * Works out the node's pose afresh from game time and a stored rest pose before each drawing, so
 * rounding errors never add up.
 */
#include "engine/anim/IdleMotion.h"

#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"

namespace engine {

void IdleMotion::describe(Fields& fields) {
    fields("spin", spin)("bob", bob)("sway", sway)("pulse", pulse)("period", period)("lag", lag);
    if (period <= 0)
        fields.fail("the period must be above 0");
}

void IdleMotion::onCreate() {
    Renderer::get().beforeDrawing.connect(this, &IdleMotion::pose);
}

void IdleMotion::pose() {
    if (!active())
        return;
    if (!rest)
        rest = node().localPose();
    const double now = GameTime::get().now();
    const auto swing = float(std::sin(2 * std::numbers::pi * (now / period - lag)));
    // Wrapped in double precision before it becomes a float, so that a spin stays smooth late in a
    // long game: 90 degrees a second after 5 seconds is 450, hence 90.
    const Vec3 spun = glm::mod(glm::dvec3(spin) * now, 360.0);
    node().setLocalPose({rest->position + bob * swing, rest->rotation * fromEuler(spun + sway * swing),
                         rest->scale * (kOne + pulse * swing)});
}

}  // namespace engine
