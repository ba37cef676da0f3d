#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Keeps scenery and effects alive: spins, bobs, sways and pulses its node about the pose it was first seen in.
/// It is for looks only, and moves the node only when a frame is drawn.
class IdleMotion : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void pose();

    Vec3 spin{0};   ///< Degrees a second.
    Vec3 bob{0};    ///< This and the next two swing both ways, once in a `period`.
    Vec3 sway{0};   ///< Degrees.
    Vec3 pulse{0};  ///< A share of the scale.
    float period = 2;
    float lag = 0;  ///< In periods.
    std::optional<Pose> rest;
};

}  // namespace engine
