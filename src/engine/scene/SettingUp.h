#pragma once

#include <fmt/format.h>

#include "engine/base/CallbackEnd.h"
#include "engine/base/Fatal.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Runs a step that sets the scene up: a component's *created* or *first frame*, or a step of a scene load. Like any
/// other callback, a step that returns is over, and what it saved stands whatever a later one meets. A `Fatal` goes on
/// up as it is; an ordinary exception has left the scene half made, so it goes on up as a `HalfMade` that names the
/// scene, the step (`step()`, as "LevelManger on Root/Level in its first frame") and the cause. Either way the step is
/// not over: the game ends in its middle, and what it saved is put back.
template <class Step, class Function>
void settingUp(Step step, Function&& function) {
    const CallbackEnd callback;
    try {
        function();
    } catch (const Fatal&) {
        throw;
    } catch (const std::exception& error) {
        throw HalfMade(
            fmt::format("the scene \"{}\" is half made: {} threw: {}", Scene::get().name(), step(), error.what()));
    }
    callback.over();
}

}  // namespace engine
