#pragma once

#include "engine/ui/Image.h"
#include "profile/ObjectExtension.h"

/// The picture of a day's reward, on the border of its quality.
class SignItem : public engine::Component {
public:
    void describe(engine::Fields& fields) override { fields("itemIcon", itemIcon)("iconBorder", iconBorder); }

    void showItemInfo(const ItemData& itemData, bool isShowBorder = true) {
        ObjectExtension::setGridInfo(*iconBorder, *itemIcon, nullptr, itemData, isShowBorder);
    }

private:
    engine::Ref<engine::Image> itemIcon, iconBorder;
};
