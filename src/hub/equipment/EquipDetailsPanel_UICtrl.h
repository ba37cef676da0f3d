#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The popup with the hero's totals: attack, life, critical rate and critical damage.
class EquipDetailsPanel_UICtrl : public UIBaseCtrl {
public:
    void describe(engine::Fields& fields) override;

    /// In percent: with `iscs` the critical rate, else the critical damage. The first is the sum of the other three.
    static float GetAllInfo(bool iscs);
    static float GetEquipInfo(bool iscs);
    static float GetTalentInfo(bool iscs);
    static float GetRoleInfo(bool iscs);

private:
    void onEnable() override;
    void onStart() override;

    engine::Ref<engine::Button> maskbtn;
    engine::Ref<engine::Text> arr, life, cs, csdam;
};
