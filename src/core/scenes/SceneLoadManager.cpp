/*
 * Starts scene loads and leaves a small reporter node in the present scene. Going by way of
 * "Loading" hands the target's name to that scene's Loading component once it is up, before cb
 * runs.
 */
#include "core/scenes/SceneLoadManager.h"

#include "core/scenes/Loading.h"
#include "core/ui/UIManager.h"

using namespace engine;

void SceneLoadManager::LoadNextScene(std::string nextSceneName, Callback cb) {
    LoadScene("Loading", {}, [nextSceneName = std::move(nextSceneName), cb = std::move(cb)] {
        UIManager::canvas().require<Loading>().nextSceneName = nextSceneName;
        if (cb)
            cb();
    });
}

void SceneLoadManager::LoadScene(std::string_view name, Progress progress, Callback complete) {
    SceneLoad& load = SceneLoader::get().load(name);
    load.onComplete = std::move(complete);

    auto& reporter = Scene::get().create("#SceneLoadManager#").add<SceneLoadManager>();
    reporter.operation = load;
    reporter.progress = std::move(progress);
}

void SceneLoadManager::onFrame() {
    // The callback is emptied as it is called, so later frames find nothing to report to.
    if (operation && progress)
        std::exchange(progress, {})(operation->progress());
}
