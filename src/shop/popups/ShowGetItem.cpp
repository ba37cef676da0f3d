#include "shop/popups/ShowGetItem.h"

#include "config/tables/CreatureTables.h"
#include "profile/ObjectExtension.h"

namespace {

std::string captionOf(const ItemData& item) {
    switch (item.itemType) {
        case ItemType::Equip: return CfgEquipments::byId(item.itemId).name;
        case ItemType::Role: return CfgCharacters::byId(item.itemId).name;
        default: return std::to_string(item.itemCount);
    }
}

}  // namespace

void ShowGetItem::showItemInfo(const ItemData& itemData) {
    ObjectExtension::setGridInfo(*border, *icon, nullptr, itemData);
    count->setText(fmt::format("<color=#fff192>{}</color>", captionOf(itemData)));
}
