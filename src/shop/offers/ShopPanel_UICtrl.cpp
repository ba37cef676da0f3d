/*
 * Runs the shop page by handing one chest row to five cells and keeping them current. onCreate
 * tells each cell its kind, which has to come before any row, because the cells choose what to
 * show by kind. UpdatePanelData looks up the chapter's row, fills the cells and pops them in one
 * after another. Later refreshes come from money events, which refill the cells without the
 * animation, and from a timer that runs between onEnable and onDisable.
 */
#include "shop/offers/ShopPanel_UICtrl.h"

#include "core/ClintStatus.h"
#include "core/events/EventMgr.h"
#include "hub/SafeArea.h"

using namespace engine;

namespace {

constexpr float kPopInDelay = 0.1f;
constexpr float kPopInSeconds = 0.1f;  // of each cell

}  // namespace

void ShopPanel_UICtrl::describe(Fields& fields) {
    fields("goldItem", goldItem)("diamondItem", diamondItem);
    fields("equipItem", equipItem)("strengthenItem", strengthenItem)("bookItem", bookItem);
}

void ShopPanel_UICtrl::onCreate() {
    goldItem->initData(ShopResourceItemType::GoldItem);
    diamondItem->initData(ShopResourceItemType::DiamondItem);
    equipItem->initData(ShopMaterialItemType::Equip);
    strengthenItem->initData(ShopMaterialItemType::Strengthen);
    bookItem->initData(ShopMaterialItemType::Book);
    keepBelowSystemBar(node(), {"Scroll View"});
}

void ShopPanel_UICtrl::onEnable() {
    ClintStatus::Instance().addTimerUpdate(this, &ShopPanel_UICtrl::startTimerForCheck);
}

void ShopPanel_UICtrl::onStart() {
    EventMgr::AddListener(EventTypes::UpdateTopInfo, this, &ShopPanel_UICtrl::UpdateMoney);
    EventMgr::AddListener(EventTypes::CheckIsOverDay, this, &ShopPanel_UICtrl::UpdatePanelData);
}

void ShopPanel_UICtrl::onDisable() {
    ClintStatus::Instance().removeTimerUpdate(this, &ShopPanel_UICtrl::startTimerForCheck);
}

void ShopPanel_UICtrl::UpdatePanelData() {
    const bool hasOffers = showOffers();
    // Each then() queues after the one before, so the five cells appear in turn: 0.1 s of waiting
    // and 5 × 0.1 s of scaling make 0.6 s. The scale is zeroed right away, so that no cell is seen
    // at full size before its turn.
    Sequence cells = sequence().wait(kPopInDelay);
    for (Node* cell :
         {&goldItem->node(), &diamondItem->node(), &equipItem->node(), &strengthenItem->node(), &bookItem->node()}) {
        cell->setActive(hasOffers);
        cell->setLocalScale(0);
        cells.then(cell->scaleTo(1, kPopInSeconds).ease(Ease::Linear));
    }
    popIn.replace(cells);
}

bool ShopPanel_UICtrl::showOffers() {
    const CfgShopChest* row = getShopChest(MyGameMgr::Instance().presentchapter);
    // Without a row the cells are left untouched, and UpdatePanelData hides them on the false
    // result.
    if (!row)
        return false;
    goldItem->showItemInfo(*row);
    diamondItem->showItemInfo(*row);
    equipItem->showItemInfo(*row);
    strengthenItem->showItemInfo(*row);
    bookItem->showItemInfo(*row);
    return true;
}

void ShopPanel_UICtrl::UpdateMoney(int money, int jewel, int /*power*/) {
    // An event in which both amounts are negative, such as (-1, -1, 20), leaves the offers alone;
    // a zero counts as an amount and refreshes them.
    if (money >= 0 || jewel >= 0)
        showOffers();
}

void ShopPanel_UICtrl::startTimerForCheck() {
    goldItem->checkCDComplete();
    diamondItem->checkCDComplete();
    equipItem->checkCDComplete();
}
