/*
 * Draws a small cell for either an item or a piece of equipment, told apart by whether
 * `shownPiece` is set. Both ways in settle `shownPiece` first and then share `show`, which reads
 * it for the rank. The tick has no field of its own: it is the active state of the `choose` node.
 */
#include "hub/equipment/EquipItemGrid.h"

#include <algorithm>

#include "core/events/EventMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/equipment/EquipGrid.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

void EquipItemGrid::describe(Fields& fields) {
    fields("border", border)("icon", icon)("countWhite", countWhite)("countRed", countRed);
    fields("rank", rank)("choose", choose);
}

void EquipItemGrid::showItemInfo(const ItemData& item, bool isChoose) {
    shownPiece.reset();
    show(item, isChoose);
}

void EquipItemGrid::showEquipInfo(const EquipData& piece, const std::vector<EquipmentQuality>& equipmentQualities) {
    shownPiece = piece;
    show(piece, std::ranges::count(equipmentQualities, piece.quality()) > 0);
}

void EquipItemGrid::show(const ItemData& item, bool isChoose) {
    ObjectExtension::setGridInfo(*border, *icon, nullptr, item);
    rank->setText(shownPiece ? rankText(*shownPiece) : "");
    // Every filling clears the counts, so `showCount` or `ShowScrollCount` must come after it.
    setCounts("", "");
    choose->setActive(isChoose);
}

void EquipItemGrid::showCount(int count, bool isCountWhite) {
    const std::string text = GoodsCenterManager::ItemConvert(count);
    setCounts(isCountWhite ? text : "", isCountWhite ? "" : text);
}

// For the texts "3" and "5" when not white, red gets "3/5" and white gets "5" over its end, so
// only "3/" is seen in red.
void EquipItemGrid::ShowScrollCount(int count, int needcount, bool iscountWhite) {
    const std::string needed = GoodsCenterManager::ItemConvert(needcount);
    const std::string both = GoodsCenterManager::ItemConvert(count) + "/" + needed;
    // The two texts end at the same edge, so the white number lies exactly on the end of the red line.
    setCounts(iscountWhite ? both : needed, iscountWhite ? "" : both);
}

void EquipItemGrid::setCounts(std::string white, std::string red) {
    countWhite->setText(std::move(white));
    countRed->setText(std::move(red));
}

void EquipItemGrid::addChooseClick() {
    node().getOrAdd<Button>().clicked.reconnect(*this, [this] { onAddChooseClick(); });
}

void EquipItemGrid::onAddChooseClick() {
    ObjectExtension::playButtonAudio();
    // The tick flips before the event goes out, so listeners receive, and can read from the cell,
    // the new state.
    choose->setActive(!isChoose());
    EventMgr::DispatchEvent(EventTypes::ChooseEquipClick, getEquipmentQuality(), isChoose());
}

void EquipItemGrid::onChooseEquipQualityChange(EquipmentQuality quality, bool isChoose) {
    // A cell showing a mere item has no quality to match and keeps its tick.
    if (shownPiece && shownPiece->quality() == quality)
        choose->setActive(isChoose);
}
