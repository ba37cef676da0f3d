#include "shop/popups/ShowGetItemsPanel_UICtrl.h"

#include "shop/popups/ShowGetItem.h"

using namespace engine;

namespace {

constexpr float kRiseHeight = 200;
constexpr float kRiseSeconds = 1;

}  // namespace

void ShowGetItemsPanel_UICtrl::onCreate() {
    itemsY = items->localPosition().y;
}

void ShowGetItemsPanel_UICtrl::showItems(const std::vector<ItemData>& itemDatas) {
    if (itemDatas.empty())
        return CloseWidthNotPlayAudio();

    const auto cells = items->getAllBelow<ShowGetItem>();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->node().setActive(i < itemDatas.size());
        if (i < itemDatas.size())
            cells[i]->showItemInfo(itemDatas[i]);
    }
    items->setLocalPosition({items->localPosition().x, itemsY - kRiseHeight, 0});
    rise.replace(
        items->moveLocalYTo(itemsY, kRiseSeconds).ease(Ease::Linear).onComplete([this] { CloseWidthNotPlayAudio(); }));
}
