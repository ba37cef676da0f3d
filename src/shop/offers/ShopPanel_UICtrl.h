#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "shop/offers/ShopMaterialItem.h"
#include "shop/offers/ShopResourceItem.h"

/// The hub's shop page: gold and diamonds for a video, and three boxes. What they yield grows with the chapters won.
class ShopPanel_UICtrl : public UIBaseCtrl {
public:
    void describe(engine::Fields& fields) override;
    void UpdatePanelData() override;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    /// False if the player's chapter has no offers.
    bool showOffers();
    void UpdateMoney(int money, int jewel, int power);
    void startTimerForCheck();

    engine::Ref<ShopResourceItem> goldItem, diamondItem;
    engine::Ref<ShopMaterialItem> equipItem, strengthenItem, bookItem;
    engine::Tween popIn;
};
