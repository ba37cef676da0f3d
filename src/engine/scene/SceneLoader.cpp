#include "engine/scene/SceneLoader.h"

#include "engine/content/ContentError.h"
#include "engine/scene/SettingUp.h"

namespace engine {
namespace {

/// A scene that is not there, or cannot be read, ends the game: it would hold it on the loading screen.
const Template& readScene(const std::string& path) {
    if (const Template* scene = Resources::get().tryLoad<Template>(path))
        return *scene;
    throw ContentError(path + Template::kExtension, "there is no such scene");
}

}  // namespace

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
    if (pending->fraction == 0) {
        pending->fraction = SceneLoad::kReady;
        readScene(pending->path);
    } else if (!pending->held) {
        activate();
    }
}

void SceneLoader::activate() {
    const std::unique_ptr<SceneLoad> load = std::move(pending);
    // The hooks that the new scene's nodes run as they are created guard themselves; `adjust` is the caller's own.
    Scene::get().replace(readScene(load->path), load->adjust);
    load->fraction = 1;
    if (load->onComplete)
        settingUp([] { return std::string("the end of its loading"); }, load->onComplete);
}

}  // namespace engine
