/*
 * Registers the shop's component types with the engine in one call, a line for each group: offers,
 * free currency and energy, popups, tasks, and sign-in with the idle rewards. ShopResourceItem,
 * ShopMaterialItem and SignItem have no include of their own here; their declarations come in
 * through the headers above.
 */
#include "shop/ShopComponents.h"

#include "shop/free/JewelPanel_UICtrl.h"
#include "shop/free/MoneyPanel_UICtrl.h"
#include "shop/free/PowerPanel_UICtrl.h"
#include "shop/idle/OnHookPanel_UICtrl.h"
#include "shop/offers/ItemGrid.h"
#include "shop/offers/ShopGetRewards_UICtrl.h"
#include "shop/offers/ShopPanel_UICtrl.h"
#include "shop/popups/InsufficientPanel_UICtrl.h"
#include "shop/popups/ShowGetItem.h"
#include "shop/popups/ShowGetItemsPanel_UICtrl.h"
#include "shop/signin/CommonSignDayItem.h"
#include "shop/signin/SevenDaySignPanel_UICtrl.h"
#include "shop/tasks/TaskCell.h"
#include "shop/tasks/TaskPanel_UICtrl.h"
#include "shop/tasks/TaskProgreesItem.h"

void addShopComponents(engine::ComponentTypes& types) {
    types.add<ShopPanel_UICtrl, ShopResourceItem, ShopMaterialItem, ShopGetRewards_UICtrl, ItemGrid>();
    types.add<MoneyPanel_UICtrl, JewelPanel_UICtrl, PowerPanel_UICtrl>();
    types.add<ShowGetItemsPanel_UICtrl, ShowGetItem, InsufficientPanel_UICtrl>();
    types.add<TaskPanel_UICtrl, TaskCell, TaskProgreesItem>();
    types.add<SevenDaySignPanel_UICtrl, CommonSignDayItem, SignItem, OnHookPanel_UICtrl>();
}
