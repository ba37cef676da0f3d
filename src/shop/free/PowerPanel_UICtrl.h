#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// A full bar of energy for a video, a few times a day and with no cooldown.
class PowerPanel_UICtrl : public UIBaseCtrl {
public:
    void describe(engine::Fields& fields) override;
    void UpdatePanelData() override;

private:
    void onEnable() override;
    void onStart() override;

    void onFreeBtnClick();
    void grant();

    engine::Ref<engine::Button> btnclose, freeBtn;
    engine::Ref<engine::Text> freeText;
    engine::Ref<engine::Image> powertitle, freeimg;
};
