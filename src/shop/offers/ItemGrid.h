/*
 * Binds a cell's border, icon and count, and passes them with the item to
 * ObjectExtension::setGridInfo for drawing; the cell keeps no copy of the item.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/ObjectExtension.h"

/// A reward cell of the chest-opening screen.
class ItemGrid : public engine::Component {
public:
    void describe(engine::Fields& fields) override { fields("border", border)("icon", icon)("count", count); }

    void showItemInfo(const ItemData& itemData, bool isShowBorder) {
        ObjectExtension::setGridInfo(*border, *icon, count.get(), itemData, isShowBorder);
    }

private:
    engine::Ref<engine::Image> border, icon;
    engine::Ref<engine::Text> count;
};
