/*
 * Runs one box of the shop: equipment, scrolls or books, by itemType. payment() decides from keys,
 * free videos and the chapter's row which of the three buttons is due; showPayment shows it, and
 * each click handler asks again. All three then take the same path: worthPaying generates and
 * checks the contents, the price is taken, and open grants those same contents, shows them and
 * redraws the cell. showItemInfo has to come first, as it sets the row that the rest reads.
 */
#include "shop/offers/ShopMaterialItem.h"

#include "config/tables/GeneralTables.h"
#include "core/events/EventMgr.h"
#include "core/log/Debugger.h"
#include "core/ui/UIManager.h"
#include "profile/ObjectExtension.h"
#include "profile/Shorthands.h"
#include "shop/FreeCurrency.h"
#include "shop/offers/ShopGetRewards_UICtrl.h"

using namespace engine;
using enum ShopMaterialItemType;

namespace {

// Five pieces, like the six scroll kinds, fit the eight items that the reward screen takes.
constexpr int kPiecesPerBox = 5;

void grantAndShow(const std::vector<ItemData>& items, ShopMaterialItemType box) {
    for (const ItemData& item : items)
        ObjectExtension::addItemResource(item);
    UIManager::Show<ShopGetRewards_UICtrl>().showItemInfo(items, box);
}

}  // namespace

// What differs between the boxes in paying and reporting; rules() picks the set by itemType.
struct ShopMaterialItem::Rules {
    int key;
    CommonId price;
    BuyType bought;
    TaskType task;
};

// What one opening gives. contents() fills one of the two lists and leaves the other empty.
struct ShopMaterialItem::Contents {
    std::vector<EquipData> pieces;  ///< of the equipment box
    std::vector<ItemData> items;    ///< of a box of scrolls or books

    // Joins both lists as plain items, the form in which worthPaying has them checked.
    std::vector<ItemData> goods() const {
        std::vector<ItemData> all(pieces.begin(), pieces.end());
        all.insert(all.end(), items.begin(), items.end());
        return all;
    }
};

const ShopMaterialItem::Rules& ShopMaterialItem::rules() const {
    // No diamond price is needed: payment() finds a video for every equipment box, so it never
    // answers Diamonds for one.
    static constexpr Rules kEquip = {ItemId::EquipBoxKey, CommonId::Null, BuyType::Equip, TaskType::OpenEquipBox};
    static constexpr Rules kScrolls = {ItemId::StrengthenBoxKey, CommonId::StrengthenCostDiamond, BuyType::Scroll,
                                       TaskType::OpenStrengthenScrollBox};
    static constexpr Rules kBooks = {ItemId::BookBoxKey, CommonId::BookCostDiamond, BuyType::Book,
                                     TaskType::OpenTalentBookBox};
    switch (itemType) {
        case Equip: return kEquip;
        case Strengthen: return kScrolls;
        case Book: return kBooks;
        default: throw std::logic_error(fmt::format("初始化 ShopMaterialItemType 有误 {}", int(itemType)));
    }
}

void ShopMaterialItem::describe(Fields& fields) {
    fields("yaoshiBtn", yaoshiBtn)("diamondBtn", diamondBtn)("freeBtn", freeBtn);
    fields("diamondWhiteText", diamondWhiteText)("diamondRedText", diamondRedText);
    fields("cdTime", cdTime)("timesCount", timesCount)("twiceAginText", twiceAginText)("equipRankImg", equipRankImg);
    fields("dayFreeImg", dayFreeImg);
}

void ShopMaterialItem::onStart() {
    yaoshiBtn->clicked.connect(this, &ShopMaterialItem::onClickKeyBtn);
    diamondBtn->clicked.connect(this, &ShopMaterialItem::onClickDiamondBtn);
    freeBtn->clicked.connect(this, &ShopMaterialItem::onClickFreeBtn);
}

int ShopMaterialItem::keyCount() const {
    return goods().countOf(rules().key);
}

// Whether the chapter's row gives nothing for this box. Equipment is not judged by an amount and
// counts as filled.
bool ShopMaterialItem::isEmpty() const {
    switch (itemType) {
        case Strengthen: return shopChest->scroll_output <= 0;
        case Book: return shopChest->talent_output <= 0;
        default: return false;
    }
}

// A key goes first, then a video, then diamonds. Equipment has a video at all times, books until
// bookLookCount reaches 1, scrolls not at all. The exception is an empty book box whose video is
// still unused: with 2 keys and a talent_output of 0 it gives Video, and once the video is used,
// Key.
ShopMaterialItem::Payment ShopMaterialItem::payment() const {
    const bool hasVideo = itemType == Equip || (itemType == Book && goods().shopData.bookLookCount <= 0);
    if (keyCount() > 0 && !(hasVideo && isEmpty()))
        return Payment::Key;
    return hasVideo ? Payment::Video : Payment::Diamonds;
}

// Showing

void ShopMaterialItem::showItemInfo(const CfgShopChest& row) {
    // Keeps the address, not a copy, so the row must live as long as the cell uses it.
    shopChest = &row;
    if (itemType == Equip) {
        const int rank = CfgEquipmentDrop::byId(row.equipment_dropId).equipment_rank;
        ObjectExtension::loadImage(*equipRankImg, fmt::format("UIShop/s{}", rank));
        twiceAginText->setText(std::to_string(goods().shopData.boxesUntilGuarantee()));
    }
    showPayment();
}

void ShopMaterialItem::checkCDComplete() {
    // Until showItemInfo has run there is no row, and isEmpty would read through a null pointer.
    if (shopChest)
        showPayment();
}

void ShopMaterialItem::showPayment() {
    const Payment due = payment();
    yaoshiBtn->node().setActive(due == Payment::Key);
    diamondBtn->node().setActive(due == Payment::Diamonds);
    freeBtn->node().setActive(due == Payment::Video);

    ObjectExtension::setText(*yaoshiBtn, fmt::format("{}/{}", keyCount(), 1));
    // Asked for only when due, which keeps the equipment box's CommonId::Null from being looked up
    // as a price.
    if (due == Payment::Diamonds)
        showPrice();
    if (itemType == Equip)
        setEquipFreeButtonInfo();
    if (itemType == Book)
        dayFreeImg->setActive(due == Payment::Video);
    if (itemType != Equip)
        showWhetherEmpty();
}

void ShopMaterialItem::showWhetherEmpty() {
    ObjectExtension::setDisable(*yaoshiBtn, isEmpty());
    ObjectExtension::setDisable(itemType == Book ? *freeBtn : *diamondBtn, isEmpty());
}

// Fills one of the two texts and blanks the other, white if the diamonds suffice and red if not.
void ShopMaterialItem::showPrice() {
    const int price = CfgCommon::whole(rules().price);
    const bool canPay = ObjectExtension::isDiamondEnough(price);
    diamondWhiteText->setText(canPay ? std::to_string(price) : "");
    diamondRedText->setText(canPay ? "" : std::to_string(price));
}

void ShopMaterialItem::setEquipFreeButtonInfo() {
    Debugger::Log("cdtimes: {}", ShopData::cooldownGrowth(ShopData::kEquipBox));
    Debugger::Log("subTime: {}", kFreeEquipBox.secondsLeft());
    // While a key is due, the allowance and the countdown stay out of sight even if the video is
    // ready.
    const bool isOffered = payment() == Payment::Video;
    timesCount->node().setActive(isOffered);
    timesCount->setText(kFreeEquipBox.allowanceText());
    cdTime->setText(isOffered ? kFreeEquipBox.waitText() : "");
    ObjectExtension::setDisable(*freeBtn, !kFreeEquipBox.isReady());
}

// Paying. A button can be a moment out of date, so each checks that it is still the one that is due.

void ShopMaterialItem::onClickKeyBtn() {
    ObjectExtension::playButtonAudio();
    if (itemType == Book)
        Debugger::Log("bookBoxKeyCount: {}", keyCount());
    if (payment() != Payment::Key)
        return;
    // Before the key is spent, so that contents which fail the check cost nothing.
    const auto inside = worthPaying();
    if (!inside)
        return;
    ObjectExtension::deleteItemResource(rules().key, 1);
    // Opens what was checked. A second call to contents() could generate other pieces.
    open(*inside);
    MyGameMgr::AnalysisBuyEvent(rules().bought, int(VideoStep::Granted));
}

void ShopMaterialItem::onClickDiamondBtn() {
    ObjectExtension::playButtonAudio();
    if (payment() != Payment::Diamonds)
        return;
    const auto inside = worthPaying();
    if (!inside)
        return;
    const int price = CfgCommon::whole(rules().price);
    // Checked at the click, because the diamonds may have changed since the price was drawn.
    if (!ObjectExtension::isDiamondEnough(price))
        return game().ShowWhiteHint("玉石不足");
    ObjectExtension::deleteItemResource(ItemId::Diamond, price);
    open(*inside);
    MyGameMgr::AnalysisBuyEvent(rules().bought, int(VideoStep::Granted));
}

void ShopMaterialItem::onClickFreeBtn() {
    ObjectExtension::playButtonAudio();
    if (payment() != Payment::Video)
        return;
    auto inside = worthPaying();
    if (!inside)
        return;
    // The contents are fixed before the video and travel with the callback, so the reward is what
    // passed the check.
    offerForVideo(*this, rules().bought, [this, inside = std::move(*inside)] {
        // Comes before open, which ends by redrawing the cell and must find the free opening
        // already used.
        takeFreeOpening();
        open(inside);
    });
}

void ShopMaterialItem::takeFreeOpening() {
    if (itemType == Equip) {
        kFreeEquipBox.take();
    } else {
        // Any value above 0 makes payment() stop offering the video for books.
        goods().shopData.bookLookCount = 1;
        goods().SaveData();
    }
}

// Opening

ShopMaterialItem::Contents ShopMaterialItem::contents() const {
    if (itemType == Equip) {
        // The number of the opening about to happen: with 0 boxes opened so far it is 1. The
        // counter itself moves in open, so contents that are never paid for do not advance it.
        const int opening = goods().shopData.openEquipTotleCount + 1;
        return {.pieces = goods().grenRandomEquip(shopChest->equipment_dropId, kPiecesPerBox, opening, true)};
    }
    if (itemType == Book)
        return {.items = {ItemData(ItemId::TalentBook, shopChest->talent_output)}};
    Contents scrolls;
    scrolls.items.reserve(ItemId::kScrolls.size());
    // Every kind gets the full amount: an output of 3 gives six entries of 3, 18 scrolls in all.
    for (int scroll : ItemId::kScrolls)
        scrolls.items.emplace_back(scroll, shopChest->scroll_output);
    return scrolls;
}

// Gives the generated contents for the caller to hand on to open, or nothing if the purchase
// should stop before payment.
std::optional<ShopMaterialItem::Contents> ShopMaterialItem::worthPaying() const {
    Contents inside = contents();
    if (!ObjectExtension::isWorthPaying(inside.goods()))
        return std::nullopt;
    return inside;
}

// Expects the price to be taken already. The count, the grant and the deed share one savedOnce
// call.
void ShopMaterialItem::open(const Contents& inside) {
    goods().savedOnce([&] {
        if (itemType == Equip) {
            ++goods().shopData.openEquipTotleCount;
            ObjectExtension::addEquips(inside.pieces);
            UIManager::Show<ShopGetRewards_UICtrl>().showEquipInfo(inside.pieces);
        } else {
            grantAndShow(inside.items, itemType);
        }
        goods().countDeed(rules().task);
    });
    if (itemType != Book)
        EventMgr::DispatchEvent(EventTypes::RefreshTopUIEquipRedpointNotice);
    // Keys, diamonds and the count to the guarantee may all have changed, so another button can be
    // due now.
    showItemInfo(*shopChest);
}
