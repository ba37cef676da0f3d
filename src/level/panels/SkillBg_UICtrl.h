#pragma once

#include "engine/scene/Component.h"

struct CfgAbility;

/// One tile of the skill overview. Tapping an owned skill opens its details.
class SkillBg_UICtrl : public engine::Component {
public:
    void InitSkill(const CfgAbility& ability);
    /// The empty look, in an element's colour.
    void DefaultSkill(int type);

private:
    void onStart() override;
    void OnShowSkill() const;

    const CfgAbility* skill = nullptr;
};
