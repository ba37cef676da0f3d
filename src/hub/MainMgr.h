#pragma once

#include "engine/scene/Node.h"

class MainPanel_UICtrl;
class TopPanel_UICtrl;

/// Starts the hub: opens the home page with the top bar above it, and leaves for the fight when a run begins.
class MainMgr : public engine::Component {
public:
    static inline engine::Ref<MainMgr> Instance;

    void describe(engine::Fields& fields) override { fields("istest", istest); }

    /// For developers: the keys Q, W and P add items, and a run starts whatever the energy.
    bool istest = false;
    engine::Ref<TopPanel_UICtrl> TopPanel_uiCtrl;
    engine::Ref<MainPanel_UICtrl> MainPanel_uiCtrl;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    void OnStartGame();
};
