#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "engine/ui/Pointer.h"

/// Plays a little burst wherever the finger lifts.
class ClickEffectPanel_UICtrl : public UIBaseCtrl {
public:
    void describe(engine::Fields& fields) override { fields("clickParticle", clickParticle); }

private:
    void onEnable() override { clickParticle->hide(); }
    void onFrame() override {
        const engine::Pointer& pointer = engine::Pointer::get();
        if (!pointer.wentUp())
            return;
        clickParticle->hide();  // showing it anew starts it over
        clickParticle->setPosition({pointer.position(), 0});
        clickParticle->show();
    }

    engine::Ref<engine::Node> clickParticle;
};
