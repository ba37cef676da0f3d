#include "shop/signin/CommonSignDayItem.h"

#include "config/tables/CreatureTables.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

std::string captionOf(const ItemData& reward) {
    switch (reward.itemType) {
        case ItemType::Equip: return CfgEquipments::byId(reward.itemId).name;
        case ItemType::Role: return CfgCharacters::byId(reward.itemId).name;
        case ItemType::Item: return GoodsCenterManager::ItemConvert(reward.itemCount);
        default: return "";
    }
}

}  // namespace

void CommonSignDayItem::describe(Fields& fields) {
    fields("itemBgOtherDay", itemBgOtherDay)("itemBgCurrentDay", itemBgCurrentDay);
    fields("signItem", signItem)("number", number)("getMask", getMask)("getImg", getImg);
}

void CommonSignDayItem::showItemInfo(const ItemData& reward) {
    number->setText(fmt::format("<color=#ffffff>{}</color>", captionOf(reward)));
    signItem->showItemInfo(reward);
}

void CommonSignDayItem::setSignStatue(int claimedDays, int day) {
    const bool isNext = day == claimedDays + 1;
    itemBgCurrentDay->setActive(isNext);
    itemBgOtherDay->setActive(!isNext);
    getMask->setActive(day <= claimedDays);
    getImg->setActive(day <= claimedDays);
}
