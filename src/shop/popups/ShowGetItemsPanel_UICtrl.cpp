/*
 * Fills the row's cells from the front, hides those left over and closes once the row's animation
 * calls back; an empty list closes it at once.
 */
#include "shop/popups/ShowGetItemsPanel_UICtrl.h"

#include "shop/popups/ShowGetItem.h"

void ShowGetItemsPanel_UICtrl::showItems(const std::vector<ItemData>& itemDatas) {
    if (itemDatas.empty())
        return CloseWidthNotPlayAudio();

    const auto cells = items->node().getAllBelow<ShowGetItem>();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->node().setActive(i < itemDatas.size());
        if (i < itemDatas.size())
            cells[i]->showItemInfo(itemDatas[i]);
    }
    items->play([this] { CloseWidthNotPlayAudio(); });
}
