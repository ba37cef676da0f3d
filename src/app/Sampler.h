#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

/// Runs the sample scene, which shows what the engine can do: at a tap Tufka runs in circles, or stops.
class Sampler : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

private:
    void onStart() override;
    void onPhysicsStep() override;
    void toggle();

    engine::Ref<engine::Animator> hero;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;
    bool running = false;
};
