/*
 * Starts loading the next scene held back, moves the bar toward its progress each frame, and lifts
 * the hold at 100%. nextSceneName must be set before onStart reads it.
 */
#include "core/scenes/Loading.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float kSnapDistance = 0.01f;

}  // namespace

void Loading::describe(Fields& fields) {
    fields("loadingSlider", loadingSlider)("loadingText", loadingText)("SliderLoadSpeed", SliderLoadSpeed);
}

void Loading::onStart() {
    loadingSlider->setFillAmount(0);
    operation = SceneLoader::get().load(nextSceneName);
    operation->held = true;
}

void Loading::onFrame() {
    if (!operation)
        return;
    // A held load goes no further than kReady.
    const float targetValue = operation->progress() >= SceneLoad::kReady ? 1 : operation->progress();
    const float fill = blend(loadingSlider->fillAmount(), targetValue, std::min(deltaTime() * SliderLoadSpeed, 1.0f));
    // The cast below cuts off decimals, so 0.995 would show 99%; within 0.01 of the target the bar
    // jumps to it, and 100 is reached.
    loadingSlider->setFillAmount(std::abs(fill - targetValue) < kSnapDistance ? targetValue : fill);

    const int percent = static_cast<int>(loadingSlider->fillAmount() * 100);
    loadingText->setText(fmt::format("{}%", percent));
    if (percent == 100)
        operation->held = false;
}
