#pragma once

#include "config/SoundId.h"
#include "engine/time/Timer.h"
#include "profile/records/EquipData.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class UIBaseCtrl;

/// How panels grant, spend and show resources. Every change is saved, and announced to the top bar.
namespace ObjectExtension {

// Granting and spending

/// A signed change of any item, gold and diamonds included. Nothing goes below 0.
void addItemResource(const ItemData& item);
inline void addItemResource(int itemId, int itemCount) {
    addItemResource(ItemData(itemId, itemCount));
}
/// Takes that many away, whatever the count's sign.
void deleteItemResource(int itemId, int itemCount);
inline void deleteItemResource(const ItemData& item) {
    deleteItemResource(item.itemId, item.itemCount);
}

/// Throws `MissingRow` unless the table of each item's kind has its row. Whatever grants them calls it before it takes
/// any payment, or asks for a video.
void requireRows(const std::vector<ItemData>& items);
/// The rule of every purchase: what it gives is worked out first and handed here, before anything is paid or a video
/// asked for. Throws as `requireRows` does. If none of `goods` has a positive count, it tells the player that there is
/// nothing to give and gives false: then no diamonds, key, free use or video may be spent. Goods that no table holds,
/// such as levels, are of `ItemType::Null`.
bool isWorthPaying(const std::vector<ItemData>& goods);

void addRole(const RoleData& role);
void addEquip(const EquipData& piece);
void addEquips(const std::vector<EquipData>& pieces);
/// A new piece for each row, not yet in the bag.
std::vector<EquipData> addEquipsToEquidData(const std::vector<const CfgEquipments*>& rows);

bool isItemEnough(int itemId, int count);
inline bool isItemEnough(const ItemData& need) {
    return isItemEnough(need.itemId, need.itemCount);
}
inline bool isGoldEnough(int count) {
    return isItemEnough(ItemId::Gold, count);
}
inline bool isDiamondEnough(int count) {
    return isItemEnough(ItemId::Diamond, count);
}

/// A signed change of energy, within 0 and its cap. Spending from a full bar starts the clock of regeneration.
void addOrSubPower(int count);
/// Restarts the clock of regeneration if a whole period has passed on it.
void SubPowerForUpdateTime();
bool isPowerFull();
bool isPowerEnough(int count);

float getFightPower();
/// Counts a video watched to its end, for the quests and the achievements.
void UpdateTask_Achieve_AdCount();
void noticeClientBackTime();

// Showing

/// Fills a cell with an item, a piece of equipment or a character. `count` may be null.
void setGridInfo(engine::Image& border, engine::Image& icon, engine::Text* count, const ItemData& item,
                 bool isShowBorder = true);
void loadIcon(engine::Image& icon, const ItemData& item);
void loadImage(engine::Image& image, std::string_view name);
void loadImageAtNativeSize(engine::Image& image, std::string_view name);

/// Also shows or hides the button's child "disableImg", if it has one.
void setDisable(engine::Button& button, bool isDisable);
/// Sets the first text on or below the button.
void setText(engine::Button& button, std::string text);

/// The controller of a panel that has been shown on this canvas, or null.
UIBaseCtrl* getPanelCtr(const engine::Node& canvas, std::string_view panelName);

/// The common click, unless another sound is named.
void playButtonAudio(std::string_view audioName = "");
void playButtonAudio(SoundId soundId);

/// Opens the popup of received items. It grants nothing.
void showGetItems(const std::vector<ItemData>& itemDatas, bool iscoinsound);
/// Opens the popup that says where to get more of a scroll.
void noticeScrollNotEnugth(int itemId, engine::Callback onGoToClick);

}  // namespace ObjectExtension
