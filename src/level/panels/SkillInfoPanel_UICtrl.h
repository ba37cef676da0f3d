#pragma once

#include "core/ui/UIBaseCtrl.h"

struct CfgAbility;

/// The details of an owned skill.
class SkillInfoPanel_UICtrl : public UIBaseCtrl {
public:
    void showSkill(const CfgAbility& ability);

private:
    void onStart() override;
};
