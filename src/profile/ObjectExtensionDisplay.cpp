// Item cells, buttons and the two popups.

#include "config/ContentPaths.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/GeneralTables.h"
#include "core/ResManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/ObjectExtension.h"
#include "profile/Popups.h"

using namespace engine;

namespace ObjectExtension {

namespace {

/// Nothing, and a line in the log, if the item has no row.
std::optional<std::string> iconPath(const ItemData& item) {
    // A missing row is logged and leads to the empty result below, so a cell with a bad item costs
    // a picture but throws nothing.
    switch (item.itemType) {
        case ItemType::Equip:
            if (const CfgEquipments* row = CfgEquipments::find(item.itemId))
                return fmt::format("{}/{}", ResManager::GetEquipPartPath(row->part), row->icon);
            Debugger::Log("装备不存在 装备ID={}", item.itemId);
            break;
        case ItemType::Role:
            if (const CfgCharacters* row = CfgCharacters::find(item.itemId))
                return std::string(ContentPaths::kCommonPictures).append(row->headicon);
            Debugger::Log("角色物品配置不存在 角色物品配置ID={}", item.itemId);
            break;
        case ItemType::Item:
            if (const CfgItems* row = item.CfgItems())
                return std::string(ContentPaths::kCommonPictures).append(row->icon);
            Debugger::Log("物品不存在 物品ID={}", item.itemId);
            break;
        // `ItemType::Null` ends here too, as it has no picture of its own.
        default: Debugger::Log("暂时不支持的类型 itemId={} itemType={}", item.itemId, nameOf(item.itemType));
    }
    return std::nullopt;
}

// Only equipment with a row has a border of its own quality. Everything else gets the border of
// `Commom`.
std::string borderPath(const ItemData& item) {
    const CfgEquipments* row = item.itemType == ItemType::Equip ? CfgEquipments::find(item.itemId) : nullptr;
    return fmt::format("UICommon/equip_border_{}", row ? row->quality : int(EquipmentQuality::Commom));
}

// Shows the panel and gives its controller as the interface that the caller needs.
template <class Popup>
Popup& open(std::string_view panel) {
    // The cast gives null both for no controller and for one that does not derive from `Popup`, so
    // a single check covers the two cases. The check comes after `ShowUI`, so a panel of the wrong
    // type has already been asked for when this throws.
    auto* popup = dynamic_cast<Popup*>(UIManager::ShowUI(panel, true));
    if (!popup)
        throw std::runtime_error(fmt::format("{} is missing, or is no {}", panel, typeName(typeid(Popup))));
    return *popup;
}

}  // namespace

// The parts are set independently: a hidden border gets no picture, and an item of
// `ItemType::Null` leaves the border's picture as it was.
void setGridInfo(Image& border, Image& icon, Text* count, const ItemData& item, bool isShowBorder) {
    border.node().setActive(isShowBorder);
    if (isShowBorder && item.itemType != ItemType::Null)
        loadImage(border, borderPath(item));
    loadIcon(icon, item);
    // A count of 0 or less clears the text, so that a reused cell does not keep an old number. A
    // count of 3 reads "+3".
    if (count)
        count->setText(item.itemCount > 0 ? fmt::format("+{}", item.itemCount) : "");
}

// Without a path the icon keeps the sprite it had.
void loadIcon(Image& icon, const ItemData& item) {
    if (const auto path = iconPath(item))
        loadImage(icon, *path);
}

void loadImage(Image& image, std::string_view name) {
    image.sprite = ResManager::LoadUISprite(name);
}

void loadImageAtNativeSize(Image& image, std::string_view name) {
    loadImage(image, name);
    // Has to follow the load, because the size is taken from the sprite now in place.
    image.setNativeSize();
}

void setDisable(Button& button, bool isDisable) {
    button.interactable = !isDisable;
    // The cover is optional: a button without that child only stops reacting.
    if (Node* cover = button.node().find("disableImg"))
        cover->setActive(isDisable);
}

void setText(Button& button, std::string text) {
    // A button without any text is left unchanged.
    if (const auto labels = button.node().getAllBelow<Text>(); !labels.empty())
        labels.front()->setText(std::move(text));
}

// Null means either that the canvas has no such panel or that the panel has no controller.
UIBaseCtrl* getPanelCtr(const Node& canvas, std::string_view panelName) {
    const Node* panel = canvas.find(panelName);
    return panel ? panel->get<UIBaseCtrl>() : nullptr;
}

void playButtonAudio(std::string_view audioName) {
    // A name of nothing but spaces counts as no name.
    if (trimmed(audioName).empty())
        SoundManage::PlayButtonSound();
    else
        AudioManager::Instance().PlayAudio(audioName);
}

void playButtonAudio(SoundId soundId) {
    // Ids of 0 or less are not looked up and give the common click. So does a sound whose row has
    // a blank `resName`, through the test in the other overload.
    playButtonAudio(int(soundId) > 0 ? SoundManage::GetSoundItem(int(soundId)).resName : "");
}

void showGetItems(const std::vector<ItemData>& itemDatas, bool iscoinsound) {
    Debugger::Log("iscoinsound----------: {}", iscoinsound);
    // The sound is started before the popup opens, so it is played even if `open` throws.
    SoundManage::playSound(iscoinsound ? SoundId::CoinOpen : SoundId::GetItem);
    open<Popups::ReceivedItems>(UIPanelNames::ShowGetItemsPanel).showItems(itemDatas);
}

void noticeScrollNotEnugth(int itemId, Callback onGoToClick) {
    // The callback is moved on to the popup, which decides when to run it.
    open<Popups::MissingResource>(UIPanelNames::InsufficientPanel).ShowEquipScroll(itemId, std::move(onGoToClick));
}

}  // namespace ObjectExtension
