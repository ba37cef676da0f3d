#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "profile/Popups.h"

enum class HubTab;

/// Tells the player what is missing, and leads to the shop or to the home page to get more. For the hub only.
class InsufficientPanel_UICtrl : public UIBaseCtrl, public Popups::MissingResource {
public:
    void Updateinsu(bool ismoney, bool isjewel, bool isbook) override;
    void ShowEquipScroll(int itemId, engine::Callback onGoTo) override;

private:
    void onStart() override;
    void onDisable() override { onGoToClick = nullptr; }

    void showMissing(int itemId, std::string_view title);
    void OnHide();
    void OnBuy();
    void OnMain();
    void leaveFor(HubTab page);

    engine::Callback onGoToClick;
};
