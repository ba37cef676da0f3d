/*
 * Lets a button start and stop a running hero. `onStart` connects the button to `toggle`, which
 * flips `running` and brings the animation and label into line with it, while `onPhysicsStep`
 * moves the hero only as long as `running` holds.
 */
#include "app/Sampler.h"

#include "core/audio/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float kStride = 0.24f;
constexpr float kTurnPerStep = 3.6f;
constexpr const char* kTapsKey = "sampleTaps";

}  // namespace

void Sampler::describe(Fields& fields) {
    fields("hero", hero)("button", button)("label", label);
}

void Sampler::onStart() {
    button->clicked.connect(this, &Sampler::toggle);
    AudioManager::Instance().Init();
    AudioManager::Instance().PlayMusic("music_hub", true);
}

void Sampler::onPhysicsStep() {
    if (!running)
        return;
    Node& node = hero->node();
    // Turns first, then steps along the new heading; the same turn and stride in each step bend
    // the path into a circle.
    node.setRotation(fromYaw(yawOf(node.forward()) + kTurnPerStep));
    node.setPosition(node.position() + node.forward() * kStride);
}

void Sampler::toggle() {
    running = !running;
    hero->play(running ? "run" : "stand");
    // The label names what the next tap will do, not what the hero is doing now.
    label->setText(running ? "歇一歇" : "跑起来");
    AudioManager::Instance().PlayAudio("button");
    SaveStore::get().save(kTapsKey, SaveStore::get().load(kTapsKey, 0) + 1);
}
