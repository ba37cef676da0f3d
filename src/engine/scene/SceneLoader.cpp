#include "engine/scene/SceneLoader.h"

#include "engine/content/ContentError.h"

namespace engine {

SceneLoad& SceneLoader::load(std::string_view name) {
    const std::string wanted = fmt::format("Scenes/{}", name);
    for (const std::string& path : Resources::get().list("Scenes", Template::kExtension)) {
        if (!equalIgnoringCase(path, wanted))
            continue;
        pending = std::make_unique<SceneLoad>();
        pending->path = path;
        return *pending;
    }
    throw ContentError(wanted + Template::kExtension, "there is no such scene");
}

void SceneLoader::loadNow(std::string_view name, Callback adjust) {
    load(name).adjust = std::move(adjust);
    activate();
}

void SceneLoader::update() {
    if (!pending)
        return;
    // A scene that is half read or half made would leave the game on the loading screen, or in a scene that
    // cannot work: either ends the game.
    if (pending->fraction == 0) {
        pending->fraction = SceneLoad::kReady;
        settingUp([this] { Resources::get().load<Template>(pending->path); });
    } else if (!pending->held) {
        settingUp([this] { activate(); });
    }
}

void SceneLoader::activate() {
    const std::unique_ptr<SceneLoad> load = std::move(pending);
    Scene::get().replace(*Resources::get().load<Template>(load->path), load->adjust);
    load->fraction = 1;
    if (load->onComplete)
        load->onComplete();
}

}  // namespace engine
