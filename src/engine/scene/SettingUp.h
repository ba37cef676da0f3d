#pragma once

#include <fmt/format.h>

#include "engine/base/Fatal.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Runs a step that sets the scene up: a component's *created* or *first frame*, or a step of a scene load. A `Fatal`
/// goes on up as it is; an ordinary exception has left the scene half made, so it goes on up as a `HalfMade` that
/// names the scene, the step (`step()`, as "LevelManger on Root/Level in its first frame") and the cause.
template <class Step, class Function>
void settingUp(Step step, Function&& function) {
    try {
        function();
    } catch (const Fatal&) {
        throw;
    } catch (const std::exception& error) {
        throw HalfMade(
            fmt::format("the scene \"{}\" is half made: {} threw: {}", Scene::get().name(), step(), error.what()));
    }
}

}  // namespace engine
