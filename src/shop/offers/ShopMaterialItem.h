#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/records/EquipData.h"
#include "shop/offers/ShopMaterialItemType.h"

struct CfgShopChest;

/// A box of the shop. It shows one way to open it at a time: a key while the player has one, and otherwise a video
/// (equipment; books once a day) or diamonds (scrolls; books after that).
class ShopMaterialItem : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    void initData(ShopMaterialItemType kind) { itemType = kind; }
    void showItemInfo(const CfgShopChest& row);
    /// Follows the cooldown, and keys that arrive or run out.
    void checkCDComplete();

private:
    enum class Payment { Key, Diamonds, Video };
    struct Rules;
    struct Contents;

    void onStart() override;

    const Rules& rules() const;
    int keyCount() const;
    Payment payment() const;
    /// A box that gives nothing: a scroll box without scrolls, or a book box of a chapter without books.
    bool isEmpty() const;

    void showPayment();
    /// Greys the key and the other way of opening an empty box: the book box's video, the scroll box's diamonds. The
    /// book box's diamonds stay lit, and a tap on them tells that the box holds nothing.
    void showWhetherEmpty();
    void showPrice();
    void setEquipFreeButtonInfo();

    void onClickKeyBtn();
    void onClickDiamondBtn();
    void onClickFreeBtn();
    void takeFreeOpening();

    /// What opening the box gives, worked out before it is paid for in any way: the equipment box's pieces are drawn
    /// then.
    Contents contents() const;
    /// The contents, or none if they are nothing to pay for (the player is told so).
    std::optional<Contents> worthPaying() const;
    /// Grants and shows what is inside, once it is paid for.
    void open(const Contents& inside);

    engine::Ref<engine::Button> yaoshiBtn, diamondBtn, freeBtn;
    engine::Ref<engine::Text> diamondWhiteText, diamondRedText;
    engine::Ref<engine::Text> cdTime, timesCount, twiceAginText;  // the equipment box's
    engine::Ref<engine::Image> equipRankImg;                      // the equipment box's
    engine::Ref<engine::Node> dayFreeImg;                         // the book box's
    ShopMaterialItemType itemType = ShopMaterialItemType::NullType;
    const CfgShopChest* shopChest = nullptr;
};
