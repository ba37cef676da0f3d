#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/FreeCurrency.h"

enum class ShopResourceItemType { NullItem = 1, GoldItem, DiamondItem };

/// The shop's cell that gives gold or diamonds for a video.
class ShopResourceItem : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    void initData(ShopResourceItemType kind) { currentItemType = kind; }
    void showItemInfo(const CfgShopChest& row);
    /// Brings the allowance, the countdown and the button up to date.
    void checkCDComplete();

private:
    void onStart() override;

    const FreeCurrency& currency() const { return isGold() ? kFreeGold : kFreeDiamonds; }
    bool isGold() const { return currentItemType == ShopResourceItemType::GoldItem; }
    void onClickGetResource();
    void grant();

    engine::Ref<engine::Text> count, canGetCount, cdTime;
    engine::Ref<engine::Button> getBtn;
    ShopResourceItemType currentItemType = ShopResourceItemType::NullItem;
    const CfgShopChest* shopChest = nullptr;
};
