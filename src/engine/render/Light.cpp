/*
 * Lists the light on the stage while it is enabled, and takes its direction from the node.
 */
#include "engine/render/Light.h"

#include "engine/render/Stage.h"
#include "engine/scene/Node.h"

namespace engine {

Vec3 Light::direction() const {
    return node().forward();
}

void Light::onEnable() {
    Stage::get().lights.push_back(this);
}

void Light::onDisable() {
    std::erase(Stage::get().lights, this);
}

}  // namespace engine
