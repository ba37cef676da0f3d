#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/records/ItemData.h"

/// A cell of the received-items popup: an item with its count, or a piece or a character with its name.
class ShowGetItem : public engine::Component {
public:
    void describe(engine::Fields& fields) override { fields("border", border)("icon", icon)("count", count); }
    void showItemInfo(const ItemData& itemData);

private:
    engine::Ref<engine::Image> border, icon;
    engine::Ref<engine::Text> count;
};
