#pragma once

#include "engine/scene/SceneLoader.h"

/// Changes scenes. The component itself only reports a load's progress, and ends with the scene that is left.
class SceneLoadManager : public engine::Component {
public:
    using Progress = std::function<void(float)>;

    /// Goes to that scene by way of the loading bar. `cb` runs as soon as the bar is up.
    static void LoadNextScene(std::string nextSceneName, engine::Callback cb = {});
    /// Goes there directly. `progress` is called at most once, and `complete` when the scene is up.
    static void LoadScene(std::string_view name, Progress progress, engine::Callback complete);

private:
    void onFrame() override;

    engine::Ref<engine::SceneLoad> operation;
    Progress progress;
};
