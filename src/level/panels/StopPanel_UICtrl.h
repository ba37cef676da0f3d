#pragma once

#include "core/ui/UIBaseCtrl.h"

/// The pause panel: the run's skills, the way back into the fight, and the way out.
class StopPanel_UICtrl : public UIBaseCtrl {
public:
    void UpdatePanelData() override;

private:
    void onStart() override;
    void OnHide();
    static void ReturnMain();
};
