#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// A scene on its way. It is read in one frame and takes over at the end of a later one, unless it is held.
class SceneLoad : public Object {
public:
    static constexpr float kReady = 0.9f;

    /// 0, then `kReady` for as long as it is held, and 1 when the scene is up.
    float progress() const { return fraction; }

    bool held = false;
    /// Runs when the new nodes have their fields, before any hook.
    Callback adjust;
    /// Runs after every `onCreate` of the new scene and before any `onStart`.
    Callback onComplete;

private:
    friend class SceneLoader;
    std::string path;
    float fraction = 0;
};

/// Changes from one scene of `Scenes/` to the next.
class SceneLoader : public Service<SceneLoader> {
public:
    /// Begins to load the scene of that name, in any case, in place of a load under way. Throws if there is none.
    SceneLoad& load(std::string_view name);
    /// Changes at once. Not for use from a hook of the scene that it ends.
    void loadNow(std::string_view name, Callback adjust = {});

    /// No pointer input is delivered meanwhile.
    bool changing() const { return pending != nullptr; }
    void update();

private:
    void activate();

    std::unique_ptr<SceneLoad> pending;
};

}  // namespace engine
