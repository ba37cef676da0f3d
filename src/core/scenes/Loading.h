#pragma once

#include "engine/scene/SceneLoader.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The bar of the scene "Loading": it loads the next scene, and lets it take over once the bar shows 100%.
class Loading : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    /// To be set before the first frame.
    std::string nextSceneName;

private:
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::Image> loadingSlider;
    engine::Ref<engine::Text> loadingText;
    float SliderLoadSpeed = 1;
    engine::Ref<engine::SceneLoad> operation;
};
