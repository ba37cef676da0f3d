#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class DynamicJoystick;

/// The root of the fight's UI, on the node "Canvas". It holds the controls that the HUD hands over.
class UILevelMgr : public engine::Component {
public:
    static inline engine::Ref<UILevelMgr> instance;

    void describe(engine::Fields& fields) override { fields("closeUpView", closeUpView); }
    engine::Node& uiCanvas() const { return node(); }

    engine::Ref<DynamicJoystick> fixedJoystick;
    engine::Ref<engine::Image> blackBg;    ///< The ultimate's dark cover; it fills the screen.
    engine::Ref<engine::Image> sklEgyImg;  ///< The energy ring.

    /// Shows or hides the cover, with the close-up camera's picture on it.
    void setCoverVisible(bool flag) const;

    /// Takes the ultimate's button, which has the children "Circle", "SkillIcon", "DisIcon", "UI_TF1" and "UI_TF2".
    void InitSkillBtn(engine::Button& button);
    void SetSkillBtnEnable(bool flag) const;
    void SetFullEffVis(bool flag) const;
    bool IsFullEnergy() const { return sklEgyImg->fillAmount() == 1; }
    /// Shows the full-energy effects if the ring is full; never hides them.
    void JudgeFullEgyShowEff() const;

private:
    void onCreate() override { instance = this; }

    engine::Ref<engine::Button> skillBtn;
    engine::Ref<engine::Node> closeUpView;
};
