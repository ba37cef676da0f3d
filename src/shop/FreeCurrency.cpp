#include "shop/FreeCurrency.h"

#include "core/log/Debugger.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"

void FreeCurrency::grant(const CfgShopChest& row) const {
    offer.take();
    ObjectExtension::addItemResource(itemId, row.*amount);
    GoodsCenterManager::Instance().countDeed(task);
}

const CfgShopChest* getShopChest(int chapter) {
    chapter = std::max(1, chapter);
    if (const CfgShopChest* row = CfgShopChest::find(&CfgShopChest::chapter, chapter))
        return row;
    Debugger::Log("CfgShopChest 数据获取异常 chapterid={}", chapter);
    return nullptr;
}
