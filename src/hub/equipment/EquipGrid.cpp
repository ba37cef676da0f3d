/*
 * Draws one equipment cell in three states: a bag piece, a worn piece or an empty slot. The pair
 * `shownPart` and `shownPiece` holds the state, and both are set before anything is drawn, because
 * the level, the red point and the choice of popup all depend on them.
 */
#include "hub/equipment/EquipGrid.h"

#include <fmt/format.h>

#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/equipment/EquipStrengthenPanel_UICtrl.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

// Indexed by the part's number minus one, so the order must follow that of `EquipPartType`.
constexpr std::array kPlaceholders = {"UIEquip/Weapon", "UIEquip/Hat",   "UIEquip/Clothes",
                                      "UIEquip/Glove",  "UIEquip/Shoes", "UIEquip/Ring"};
constexpr const char* kEmptyBorder = "UICommon/equip_border_7";

}  // namespace

std::string rankText(const EquipData& piece) {
    return fmt::format("{}X", piece.cfgEquipments().rank);
}

void EquipGrid::describe(Fields& fields) {
    fields("border", border)("icon", icon)("rank", rank)("count", count)("redpoint", redpoint)("addImg", addImg);
}

void EquipGrid::showItemInfo(const EquipData& piece, bool isNeedClick) {
    shownPart = EquipPartType::Null;
    shownPiece = piece;
    showPiece(isNeedClick);
}

void EquipGrid::showWearEquipByPart(EquipPartType part, bool needShowRedPoint, bool isNeedClick) {
    shownPart = part;
    shownPiece = GoodsCenterManager::Instance().GetWearEquipsByPart(part);
    if (shownPiece)
        showPiece(isNeedClick);
    else
        showEmptySlot();
    if (needShowRedPoint)
        showCanStrengthen();
}

void EquipGrid::showCanStrengthen() {
    if (shownPiece && shownPart != EquipPartType::Null)
        redpoint->setActive(GoodsCenterManager::Instance().isPartCanStrengthen(shownPart));
}

void EquipGrid::showPiece(bool isNeedClick) {
    ObjectExtension::setGridInfo(*border, *icon, nullptr, *shownPiece);
    // The level is looked up by part, not by piece. Level 0 leaves the text blank.
    const int level = GoodsCenterManager::Instance().getStrengthenLv(shownPart);
    rank->setText(rankText(*shownPiece));
    count->setText(level > 0 ? fmt::format("+{}", level) : "");
    // This hides the red point left from an earlier filling. `showWearEquipByPart` therefore calls
    // `showCanStrengthen` only after the drawing.
    redpoint->hide();
    addImg->hide();
    if (isNeedClick)
        addClick();
}

void EquipGrid::showEmptySlot() {
    // Without a part there is no placeholder to pick: the index must be 0 to 5.
    if (shownPart != EquipPartType::Null)
        ObjectExtension::loadImage(*icon, kPlaceholders.at(int(shownPart) - 1));
    ObjectExtension::loadImage(*border, kEmptyBorder);
    rank->setText("");
    count->setText("");
    redpoint->hide();
    addImg->show();
}

void EquipGrid::addClick() {
    // The same cell is filled again on every refresh, hence `reconnect` and not `connect`.
    node().require<Button>().clicked.reconnect(*this, [this] { onClickIcon(); });
}

void EquipGrid::onClickIcon() {
    // A slot emptied after it held a piece still has its click handler.
    if (!shownPiece)
        return;
    ObjectExtension::playButtonAudio();
    if (shownPart == EquipPartType::Null)
        UIManager::Show<EquipBagTipsPanel_UICtrl>().showBagEquipInfo(*shownPiece);
    else if (shownPiece->extraAttrIDs.empty())
        UIManager::Show<EquipStrengthenShortPanel_UICtrl>().showEquipInfo(shownPart);
    else
        UIManager::Show<EquipStrengthenPanel_UICtrl>().showEquipInfo(shownPart);
}
