/*
 * Shows one free-currency offer and grants it through a video. Everything that differs between
 * gold and diamonds is read through currency(), so the same code serves both, and a cell that was
 * not given its kind acts as diamonds. showItemInfo stores the row that grant() later pays from,
 * so it has to run before the button can be used.
 */
#include "shop/offers/ShopResourceItem.h"

#include "core/events/EventMgr.h"
#include "core/log/Debugger.h"
#include "core/ui/UIManager.h"
#include "profile/ObjectExtension.h"
#include "shop/offers/ShopGetRewards_UICtrl.h"

using namespace engine;

void ShopResourceItem::describe(Fields& fields) {
    fields("count", count)("getBtn", getBtn)("canGetCount", canGetCount)("cdTime", cdTime);
}

void ShopResourceItem::onStart() {
    getBtn->clicked.connect(this, &ShopResourceItem::onClickGetResource);
}

void ShopResourceItem::showItemInfo(const CfgShopChest& row) {
    // Only the address is kept, so the row must outlive its use by this cell.
    shopChest = &row;
    // The currency's `amount` is a pointer to a member, which picks the column of the row to
    // print.
    count->setText(std::to_string(row.*currency().amount));
    checkCDComplete();
}

void ShopResourceItem::checkCDComplete() {
    const FreeOffer& offer = currency().offer;
    if (!isGold())
        Debugger::Log("addtims--/*-: {}", MyGameMgr::Instance().shopTimesInfo.diamondaddtimes);
    Debugger::Log("cdtimes--/*-: {}", ShopData::cooldownGrowth(offer.counters));
    canGetCount->setText(offer.allowanceText());
    cdTime->setText(offer.waitText());
    ObjectExtension::setDisable(*getBtn, !offer.isReady());
}

void ShopResourceItem::onClickGetResource() {
    ObjectExtension::playButtonAudio();
    // grant() is passed on as a callback and not called here, so a tap alone gives nothing.
    offerForVideo(*this, currency().bought, [this] { grant(); });
}

void ShopResourceItem::grant() {
    // Granting comes before the refresh, so that the texts and the button are drawn from the state
    // after it.
    currency().grant(*shopChest);
    checkCDComplete();

    auto& screen = UIManager::Show<ShopGetRewards_UICtrl>();
    if (isGold()) {
        EventMgr::DispatchEvent(EventTypes::RefreshTopUIEquipRedpointNotice);
        screen.showGoldInfo(shopChest->coin_output);
    } else {
        screen.showDiamondInfo(shopChest->diamond_output);
    }
}
