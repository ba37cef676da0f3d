#include "shop/ShopComponents.h"

#include "shop/popups/InsufficientPanel_UICtrl.h"
#include "shop/popups/ShowGetItem.h"
#include "shop/popups/ShowGetItemsPanel_UICtrl.h"

void addShopComponents(engine::ComponentTypes& types) {
    types.add<ShowGetItemsPanel_UICtrl, ShowGetItem, InsufficientPanel_UICtrl>();
}
