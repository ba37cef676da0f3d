/*
 * Collects the models of a node once, when it is created, and then writes the light's direction
 * and the shadow plane into their materials every frame. The two subclasses split a figure by
 * bones, so that body and weapon each get their own plane. A light or model that is added later is
 * not noticed.
 */
#include "level/PlayerShadowCtrl.h"

#include "engine/render/Light.h"
#include "engine/render/shapes/Model.h"
#include "engine/scene/Scene.h"

using namespace engine;

void PlanarShadow::describe(Fields& fields) {
    fields("shadowPlane", shadowPlane)("shadowFadeParams", shadowFadeParams)("shadowFalloff", shadowFalloff);
}

void PlanarShadow::onCreate() {
    if (const Node* light = Scene::get().findByTag("RoleLight"))
        mLight = light->get<Light>();
    for (Model* model : node().getAllBelow<Model>())
        if (serves(*model))
            models.emplace_back(model);
}

void PlanarShadow::onFrame() {
    if (!mLight)
        return;
    for (const Ref<Model>& model : models) {
        if (!model)
            continue;
        Material& material = model->material;
        material.setVector("_WorldPos", {node().position(), 0});
        material.setVector("_ShadowProjDir", {mLight->direction(), 0});
        material.setVector("_ShadowPlane", shadowPlane);
        material.setVector("_ShadowFadeParams", shadowFadeParams);
        material.setFloat("_ShadowFalloff", shadowFalloff);
    }
}

void PlayerShadowCtrl::onFrame() {
    constexpr float kNormalLength = 0.5f, kLift = 0.3f;
    // Overwritten every frame before the base class passes the plane on, so only x and z keep the
    // values they were set to. At a local height of 2 the offset becomes 2 * 0.5 + 0.3 = 1.3.
    shadowPlane.y = kNormalLength;
    shadowPlane.w = node().localPosition().y * kNormalLength + kLift;
    PlanarShadow::onFrame();
}

bool PlayerShadowCtrl::serves(const Model& model) const {
    return model.hasBones();
}

bool PlayerWeaponShadowCtrl::serves(const Model& model) const {
    return !model.hasBones();
}
