/*
 * Answers what a renderer asks about the scene from the lists that components keep. Where a list
 * is empty there is a fallback: a default light, a neutral profile, no cameras. Of several lights
 * or volumes only the first listed counts.
 */
#include "engine/render/Stage.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProfile.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

/// From over the viewer's left shoulder.
constexpr Vec3 kDefaultLight{0.44f, -0.76f, 0.48f};

}  // namespace

Lighting& Stage::lighting() {
    // The claim ties the lighting to one scene: once it no longer holds, the lighting is emptied
    // and the current scene is claimed.
    if (!litScene || !litScene->holds()) {
        sceneLighting = {};
        litScene.emplace(Scene::get().sceneOwner());
    }
    return sceneLighting;
}

Vec3 Stage::lightDirection() const {
    return lights.empty() ? kDefaultLight : lights.front()->direction();
}

const PostProfile& Stage::postProfile() const {
    static const PostProfile neutral;
    return !volumes.empty() && volumes.front()->profile ? *volumes.front()->profile : neutral;
}

const Texture* Stage::lightmapAt(int index) {
    const std::vector<Lightmap>& lightmaps = lighting().lightmaps;
    return index >= 0 && index < std::ssize(lightmaps) ? lightmaps[index].color : nullptr;
}

std::vector<const Camera*> Stage::screenCameras() const {
    std::vector<const Camera*> found;
    std::ranges::copy_if(cameras, std::back_inserter(found), &Camera::drawsToScreen);
    // Stable, so cameras of equal order keep the order in which they were listed.
    std::ranges::stable_sort(found, {}, &Camera::order);
    return found;
}

}  // namespace engine
