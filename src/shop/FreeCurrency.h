#pragma once

#include "config/tables/RewardTables.h"
#include "core/ui/UIPanelNames.h"
#include "profile/records/ItemData.h"
#include "profile/records/TaskData.h"
#include "shop/FreeOffer.h"

/// Gold or diamonds for a video, as both the shop and the top bar's popups offer them.
struct FreeCurrency {
    FreeOffer offer;
    int itemId;
    int CfgShopChest::*amount;
    BuyType bought;
    TaskType task;
    const char* flyEffectPanel;

    /// Takes the offer, and pays what the row says.
    void grant(const CfgShopChest& row) const;
};

inline constexpr FreeCurrency kFreeGold = {
    .offer = {ShopData::kGold},
    .itemId = ItemId::Gold,
    .amount = &CfgShopChest::coin_output,
    .bought = BuyType::Money,
    .task = TaskType::OpenGoldBox,
    .flyEffectPanel = UIPanelNames::GoldEffectPanel,
};

inline constexpr FreeCurrency kFreeDiamonds = {
    .offer = {ShopData::kDiamonds},
    .itemId = ItemId::Diamond,
    .amount = &CfgShopChest::diamond_output,
    .bought = BuyType::Jewel,
    .task = TaskType::OpenDiamondBox,
    .flyEffectPanel = UIPanelNames::DiamondEffectPanel,
};

/// What the offers yield in a chapter; chapter 0 counts as the first. Null, and a line in the log, if it has no row.
const CfgShopChest* getShopChest(int chapter);
