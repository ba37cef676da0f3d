/*
 * Fills one cell with an item's picture and a coloured caption: its proper name, or else its
 * count.
 */
#include "shop/popups/ShowGetItem.h"

#include "profile/ObjectExtension.h"

void ShowGetItem::showItemInfo(const ItemData& itemData) {
    ObjectExtension::setGridInfo(*border, *icon, nullptr, itemData);
    count->setText(
        fmt::format("<color=#fff192>{}</color>", itemData.properName().value_or(std::to_string(itemData.itemCount))));
}
