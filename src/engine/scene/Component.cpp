/*
 * Turns changes of a component's flag and its node's activity into hook calls. `refresh` compares
 * the wanted state with the recorded one and fires what is missing. `setEnabled` and `shutDown`
 * change a flag first and then go through it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SettingUp.h"

namespace engine {

void Component::setEnabled(bool value) {
    enabledFlag = value;
    if (created)
        refresh();
}

Timer Component::start(Routine routine) {
    if (!node().activeInScene())
        return {};
    if (!routineOwner)
        routineOwner = std::make_unique<Object>();
    return Routines::get().start(*routineOwner, std::move(routine));
}

void Component::destroy() {
    Scene::get().doomedComponents.emplace_back(this);
}

std::string_view Component::typeName() const {
    const ComponentType* type = ComponentTypes::get().find(typeid(*this));
    return type ? type->name : std::string_view();
}

std::string Component::label() const {
    return fmt::format("{} on {}", typeName().empty() ? "a component" : typeName(), host->path());
}

// Flags are set before the hooks they lead to, so a hook that gets back here does not fire itself
// again. A disabled component still gets `onCreate`.
void Component::refresh() {
    if (!created && !ending && host->activeInScene()) {
        created = true;
        settingUp([this] { return label() + " as it was created"; }, [this] { onCreate(); });
    }
    if (!host->activeInScene())
        stopRoutines();

    const bool wanted = enabledFlag && !ending && host->activeInScene();
    if (wanted == running)
        return;
    running = wanted;
    if (running && !started)
        Scene::get().waitingToStart.emplace_back(this);
    guarded([this] { running ? onEnable() : onDisable(); });
}

void Component::shutDown() {
    if (std::exchange(ending, true))
        return;
    refresh();
    if (created)
        guarded([this] { onDestroy(); });
    // Needed when a component is removed from a node that stays active, where `refresh` leaves the
    // routines running.
    stopRoutines();
}

}  // namespace engine
