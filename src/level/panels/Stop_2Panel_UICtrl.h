#pragma once

#include "core/ui/UIBaseCtrl.h"

/// Asks whether to abandon the run, and its loot with it.
class Stop_2Panel_UICtrl : public UIBaseCtrl {
public:
    /// Returns to the hub, granting nothing.
    static void quit();

private:
    void onStart() override;
};
