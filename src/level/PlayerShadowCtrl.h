#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Light;
class Model;
}  // namespace engine

/// Tells the models on and below its node, every frame, where their flat shadows fall: on a plane, along the light
/// that is tagged "RoleLight". Without such a light it does nothing.
class PlanarShadow : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

protected:
    void onFrame() override;

    engine::Vec4 shadowPlane{0, 1, 0, 0.1f};  ///< Its normal and its offset.

private:
    void onCreate() override;
    virtual bool serves(const engine::Model& model) const = 0;

    engine::Ref<engine::Light> mLight;
    std::vector<engine::Ref<engine::Model>> models;
    engine::Vec4 shadowFadeParams{0, 1.5f, 0.7f, 0};
    float shadowFalloff = 0.3f;
};

/// For a body on bones: the plane keeps to the height of its node.
class PlayerShadowCtrl : public PlanarShadow {
    void onFrame() override;
    bool serves(const engine::Model& model) const override;
};

/// For a rigid weapon: the plane stays as it is set.
class PlayerWeaponShadowCtrl : public PlanarShadow {
    bool serves(const engine::Model& model) const override;
};
