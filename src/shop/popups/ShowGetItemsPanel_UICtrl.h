#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "hub/RisingNotice.h"
#include "profile/Popups.h"

/// A row of received items that rises into place and then closes by itself.
class ShowGetItemsPanel_UICtrl : public UIBaseCtrl, public Popups::ReceivedItems {
public:
    void describe(engine::Fields& fields) override { fields("items", items); }
    /// Those beyond the row's four cells are not shown.
    void showItems(const std::vector<ItemData>& itemDatas) override;

private:
    engine::Ref<RisingNotice> items;  ///< The row, with the cells below it.
};
