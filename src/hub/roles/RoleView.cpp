/*
 * Keeps one model under the hub's role camera: loads a character's template, names the copy after
 * it and turns it to the front. Replacing a model means clearing the place and then filling it as
 * if it had been empty.
 */
#include "hub/roles/RoleView.h"

#include "config/ContentPaths.h"
#include "core/ResManager.h"
#include "core/log/Debugger.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr Vec3 kFacingThePlayer{9, 180, 0};

void logAngles(const Node& model) {
    const Vec3 angles = model.euler();
    Debugger::Log("userole.transform.eulerAngles: ({}, {}, {})", angles.x, angles.y, angles.z);
}

}  // namespace

void RoleView::onCreate() {
    RoleObj = Scene::get().root().at("Root/RoleCamera/RoleObject");
    camera = RoleObj->parent()->require<Camera>();
}

void RoleView::show(const std::string& name) {
    // Removed at once, because a model still attached would count as taken and showUnlessTaken
    // would keep it.
    if (Node* standing = model())
        standing->destroyNow();
    showUnlessTaken(name);
}

void RoleView::showUnlessTaken(const std::string& name) {
    if (!model()) {
        const Template* source = ResManager::LoadCharactorPfb(std::string(ContentPaths::kHubRoles).append(name));
        // Without a template the pedestal stays empty and model() stays null.
        if (!source)
            return;
        instantiate(*source, RoleObj.get()).name = name;
    }
    logAngles(*model());
    model()->setLocalPosition(kZero);
    model()->setEuler(kFacingThePlayer);
    logAngles(*model());
}
