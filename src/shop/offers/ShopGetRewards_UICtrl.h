#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/records/EquipData.h"
#include "shop/offers/ShopMaterialItemType.h"

struct FreeCurrency;

/// Shows what the shop has just granted. A chest drops, bursts open and throws out its rewards, and only then can be
/// left; a pile of gold or diamonds is there at once, and flies to the top bar when the screen closes.
class ShopGetRewards_UICtrl : public UIBaseCtrl {
public:
    void describe(engine::Fields& fields) override;

    /// Up to eight items.
    void showItemInfo(const std::vector<ItemData>& items, ShopMaterialItemType box);
    void showEquipInfo(const std::vector<EquipData>& pieces);
    void showGoldInfo(int count);
    void showDiamondInfo(int count);

private:
    void onCreate() override;
    void onStart() override;

    /// Null stands for a chest.
    void switchTo(const FreeCurrency* currency);
    void showCurrency(const FreeCurrency& currency, int count);
    /// Gives the cells in use, still hidden.
    std::vector<engine::Node*> fillCells(const std::vector<ItemData>& items);
    engine::Sequence dropAndBurst();
    void setClosable(bool closable);
    void onCloseBtnClick();

    engine::Ref<engine::Button> backBtn1, backBtn2, mask;

    engine::Ref<engine::Node> rewards;         ///< Everything about a chest.
    engine::Ref<engine::Node> getItems;        ///< Holds the cells, each in a slot that a layout places.
    engine::Ref<engine::Node> targetItemGrid;  ///< Where the cells fly out from.
    engine::Ref<engine::Node> targetCloseBox;  ///< Where the chest drops from.
    engine::Ref<engine::Node> bursts;
    engine::Ref<engine::Image> openBox, closeBox;
    engine::Vec3 closePosition{0};

    engine::Ref<engine::Node> getGolds;  ///< Everything about a currency.
    engine::Ref<engine::Node> getGoldImg, getDiamondImg;
    engine::Ref<engine::Text> goldCounts;

    const FreeCurrency* shownCurrency = nullptr;
    engine::Tween opening;
};
