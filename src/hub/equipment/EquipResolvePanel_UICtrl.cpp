/*
 * Lets the player tick bag pieces and trades them for scrolls. The ticks on the cells are the only
 * record of the selection: the preview, the state of the button and the resolving itself all read
 * them afresh through `getSelectedEquipData`. Quality boxes set the ticks of many cells at once,
 * clicks on cells set single ones, and both lead to `refreshResolveItems`. `yieldOf` serves both
 * the preview and the payout, so the two follow the same rules.
 */
#include "hub/equipment/EquipResolvePanel_UICtrl.h"

#include <map>

#include "config/Saturated.h"
#include "core/events/EventMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "hub/RisingNotice.h"
#include "hub/equipment/CellList.h"
#include "hub/equipment/EquipItemGrid.h"
#include "hub/equipment/EquipQualityItem.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

using enum EquipPartType;
// The cells of the result stand in this order, unlike those of the preview, which follow
// `kEquipParts`.
constexpr std::array kResultOrder = {Weapon, Hat, Ring, Clothes, Glove, Shoes};

/// The scrolls of each part that yields any.
using Yield = std::map<EquipPartType, ItemData>;

int scrollsFor(const CfgEquipments& piece) {
    const CfgEquipmentConvert* row = CfgEquipmentConvert::findIf(
        [&](const CfgEquipmentConvert& each) { return each.rank == piece.rank && each.quality == piece.quality; });
    // A rank and quality without a row yield 0, and `yieldOf` then makes no entry for the piece.
    return row ? row->convert_num : 0;
}

Yield yieldOf(const std::vector<EquipData>& pieces) {
    Yield yield;
    for (const EquipData& piece : pieces)
        if (const int count = scrollsFor(piece.cfgEquipments()); count > 0) {
            const int scroll = GoodsCenterManager::getStrengthenScroll(piece.part());
            // The entry starts at 0 with the part's first piece and is found again by later ones:
            // weapons worth 3 and 5 leave one entry of 8.
            int& total = yield.try_emplace(piece.part(), scroll, 0).first->second.itemCount;
            total = Saturated::sum(total, count);
        }
    return yield;
}

/// Each cell of the row stands for one part, and hides if that part yields nothing.
void showYield(const Yield& yield, const Node& row, const std::array<EquipPartType, 6>& partsOfCells) {
    for (int i = 0; i < std::ssize(partsOfCells); ++i) {
        // The row must have at least six children, each with an `EquipItemGrid`.
        auto& cell = row.child(i).require<EquipItemGrid>();
        const auto found = yield.find(partsOfCells[i]);
        // Set in both directions, since a cell hidden for one selection may be needed for the
        // next.
        cell.node().setActive(found != yield.end());
        if (found != yield.end()) {
            cell.showItemInfo(found->second, false);
            // This has to follow `showItemInfo`, which blanks the count.
            cell.showCount(found->second.itemCount, true);
        }
    }
}

}  // namespace

void EquipResolvePanel_UICtrl::describe(Fields& fields) {
    fields("coloseBtn", coloseBtn)("resolveBtn", resolveBtn)("qualityBoxes", qualityBoxes);
    fields("equipBags", equipBags)("equipBagsScroll", equipBagsScroll)("emptyBagHint", emptyBagHint);
    fields("canGetRewardItems", canGetRewardItems)("emptyPreviewHint", emptyPreviewHint);
    fields("rewardsPanel", rewardsPanel)("getItems", getItems);
}

void EquipResolvePanel_UICtrl::onCreate() {
    // Qualities are dealt out in the order in which the boxes are found, so the boxes must stand
    // from the lowest quality upwards without a gap.
    int quality = int(EquipmentQuality::Commom);
    for (EquipQualityItem* box : qualityBoxes->getAllBelow<EquipQualityItem>())
        box->initData(EquipmentQuality(quality++));
}

void EquipResolvePanel_UICtrl::onStart() {
    using Self = EquipResolvePanel_UICtrl;
    coloseBtn->clicked.connect(this, &Self::CloseMyself);
    resolveBtn->clicked.connect(this, &Self::onResolveClick);
    EventMgr::AddListener(EventTypes::ChooseEquipQualityChange, this, &Self::onChooseEquipQualityChange);
    // The arguments are not needed, as the refresh reads every cell's tick again.
    EventMgr::AddListener(EventTypes::ChooseEquipClick, *this,
                          [this](EquipmentQuality, bool) { refreshResolveItems(); });
}

void EquipResolvePanel_UICtrl::UpdatePanelData() {
    rewardsPanel->node().hide();
    // The cells must be filled before the refresh, which works out the yield from their ticks.
    showBagEquips();
    refreshResolveItems();
    equipBagsScroll->setNormalizedPosition({0, 1});
}

std::vector<EquipData> EquipResolvePanel_UICtrl::getSelectedEquipData() const {
    std::vector<EquipData> chosen;
    // Each listed cell was filled by `showEquipInfo` and so holds a piece; `value` would throw on
    // one that does not.
    for (const EquipItemGrid* cell : equipBags->getAllBelow<EquipItemGrid>())
        if (cell->isChoose())
            chosen.push_back(cell->equipData().value());
    return chosen;
}

std::vector<EquipmentQuality> EquipResolvePanel_UICtrl::getChooseEquipQualities() const {
    std::vector<EquipmentQuality> ticked;
    for (const EquipQualityItem* box : qualityBoxes->getAllBelow<EquipQualityItem>())
        if (box->isChoose())
            ticked.push_back(box->equipmentQuality());
    return ticked;
}

void EquipResolvePanel_UICtrl::showBagEquips() {
    const std::vector<EquipmentQuality> ticked = getChooseEquipQualities();
    const std::vector<EquipData> pieces = GoodsCenterManager::Instance().GetAllNotWearEquipsSelectedSort(ticked);
    const auto cells = resizeCellList<EquipItemGrid>(*equipBags, int(pieces.size()));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The tick is set from the quality boxes alone, so ticks made by hand on single cells are
        // lost when the bag is listed anew.
        cells[i]->showEquipInfo(pieces[i], ticked);
        cells[i]->addChooseClick();
    }
    emptyBagHint->setActive(pieces.empty());
}

void EquipResolvePanel_UICtrl::refreshResolveItems() {
    const Yield yield = yieldOf(getSelectedEquipData());
    showYield(yield, *canGetRewardItems, kEquipParts);
    emptyPreviewHint->setActive(yield.empty());
    // The button depends on the yield, not on the number of ticked pieces.
    ObjectExtension::setDisable(*resolveBtn, yield.empty());
}

void EquipResolvePanel_UICtrl::onChooseEquipQualityChange(EquipmentQuality equipmentQuality, bool isChoose) {
    // Cells take the tick without dispatching `ChooseEquipClick`, so the yield is worked out once
    // at the end and not once per cell.
    for (EquipItemGrid* cell : equipBags->getAllBelow<EquipItemGrid>())
        cell->onChooseEquipQualityChange(equipmentQuality, isChoose);
    refreshResolveItems();
}

void EquipResolvePanel_UICtrl::onResolveClick() {
    ObjectExtension::playButtonAudio();
    const std::vector<EquipData> chosen = getSelectedEquipData();
    if (chosen.empty())
        return;

    // Worked out once from the copied pieces, before the bag changes: the same amounts are paid
    // out here and shown in the result below.
    const Yield yield = yieldOf(chosen);
    for (const auto& [part, scrolls] : yield)
        ObjectExtension::addItemResource(scrolls);
    GoodsCenterManager::Instance().RemoveEquips(chosen);
    GoodsCenterManager::Instance().addDayTask(TaskType::EquipResolve, int(chosen.size()));

    // The list is rebuilt from the reduced bag first, or the refresh would still count the cells
    // of resolved pieces.
    showBagEquips();
    refreshResolveItems();
    showYield(yield, *getItems, kResultOrder);
    rewardsPanel->play();
    // The events go out last, when the scrolls are added and the pieces gone. The equipment page
    // answers them by relisting its bag and checking both kinds of red point.
    EventMgr::DispatchEvent(EventTypes::ResolveEquipsSuccess);
    EventMgr::DispatchEvent(EventTypes::RefreshTopUIEquipRedpointNotice);
    EventMgr::DispatchEvent(EventTypes::UpdateEquipRedPoint);
}
