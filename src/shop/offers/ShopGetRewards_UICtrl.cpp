/*
 * Plays the screen that follows a purchase or a free grant. Both ways in start at switchTo, which
 * stops the last animation, picks the chest or the currency half of the screen and sets whether it
 * can be closed. For a chest, showItemInfo chains dropAndBurst, one flight per filled cell and a
 * final step that unlocks closing. For a currency the screen can be closed at once, and
 * onCloseBtnClick starts the fly effect.
 */
#include "shop/offers/ShopGetRewards_UICtrl.h"

#include "core/ui/UIManager.h"
#include "shop/FreeCurrency.h"
#include "shop/offers/ItemGrid.h"

using namespace engine;

namespace {

// The opening, in seconds.
constexpr float kBeforeDrop = 0.1f;
constexpr float kDrop = 0.2f;
constexpr float kSquash = 0.2f;  // each way
constexpr float kBeforeRewards = 0.2f;
constexpr float kFlight = 0.1f;  // of each reward
constexpr float kAfterRewards = 0.23f;

constexpr Vec3 kSquashed = {1, 0.5f, 1};

// The number that ends the names of both the closed and the open picture; any type besides Book
// and Strengthen gets 1.
int chestPictureOf(ShopMaterialItemType box) {
    return box == ShopMaterialItemType::Book ? 3 : box == ShopMaterialItemType::Strengthen ? 2 : 1;
}

}  // namespace

void ShopGetRewards_UICtrl::describe(Fields& fields) {
    fields("backBtn1", backBtn1)("backBtn2", backBtn2)("mask", mask);
    fields("rewards", rewards)("getItems", getItems)("targetItemGrid", targetItemGrid);
    fields("targetCloseBox", targetCloseBox)("bursts", bursts)("openBox", openBox)("closeBox", closeBox);
    fields("getGolds", getGolds)("getGoldImg", getGoldImg)("getDiamondImg", getDiamondImg)("goldCounts", goldCounts);
}

void ShopGetRewards_UICtrl::onCreate() {
    // Taken before any opening, because dropAndBurst moves the chest away from this resting place.
    closePosition = closeBox->node().localPosition();
}

void ShopGetRewards_UICtrl::onStart() {
    for (const Ref<Button>& button : {backBtn1, backBtn2, mask})
        button->clicked.connect(this, &ShopGetRewards_UICtrl::onCloseBtnClick);
}

void ShopGetRewards_UICtrl::switchTo(const FreeCurrency* currency) {
    // Otherwise the steps of an unfinished opening would go on showing cells and unlock closing
    // too early.
    opening.kill();
    shownCurrency = currency;
    getGolds->setActive(currency != nullptr);
    rewards->setActive(currency == nullptr);
    setClosable(currency != nullptr);
}

void ShopGetRewards_UICtrl::setClosable(bool closable) {
    backBtn1->node().setActive(closable);
    mask->interactable = closable;
}

void ShopGetRewards_UICtrl::onCloseBtnClick() {
    if (shownCurrency)
        UIManager::ShowUI(shownCurrency->flyEffectPanel);
    CloseWidthNotPlayAudio();
}

// Gold and diamonds

void ShopGetRewards_UICtrl::showGoldInfo(int count) {
    showCurrency(kFreeGold, count);
}

void ShopGetRewards_UICtrl::showDiamondInfo(int count) {
    showCurrency(kFreeDiamonds, count);
}

void ShopGetRewards_UICtrl::showCurrency(const FreeCurrency& currency, int count) {
    switchTo(&currency);
    getGoldImg->setActive(currency.itemId == ItemId::Gold);
    getDiamondImg->setActive(currency.itemId == ItemId::Diamond);
    goldCounts->setText(fmt::format("x{}", count));
    ObjectExtension::playButtonAudio(SoundId::CoinOpen);
}

// Chests

void ShopGetRewards_UICtrl::showEquipInfo(const std::vector<EquipData>& pieces) {
    showItemInfo({pieces.begin(), pieces.end()}, ShopMaterialItemType::Equip);
}

void ShopGetRewards_UICtrl::showItemInfo(const std::vector<ItemData>& items, ShopMaterialItemType box) {
    switchTo(nullptr);
    ObjectExtension::loadImage(*closeBox, fmt::format("UIShop/bxgc{}", chestPictureOf(box)));
    ObjectExtension::loadImage(*openBox, fmt::format("UIShop/bxgo{}", chestPictureOf(box)));

    // The rewards start after 0.1 + 0.2 + 2 × 0.2 + 0.2 = 0.9 seconds. Five of them take 0.5 more,
    // and the last wait 0.23, so closing unlocks at about 1.63.
    Sequence steps = dropAndBurst().wait(kBeforeRewards);
    for (Node* cell : fillCells(items)) {
        steps
            .call([this, cell] {
                // Placed when its turn comes, then flown to local zero, the origin of its own
                // slot.
                cell->setPosition(targetItemGrid->position());
                cell->show();
            })
            .then(cell->moveLocalTo(kZero, kFlight).ease(Ease::Linear))
            .call([] { ObjectExtension::playButtonAudio(SoundId::GetItem); });
    }
    opening = steps.wait(kAfterRewards).call([this] { setClosable(true); });
}

// Fills the cells in order, with used.size() as the index of the next item. Five items leave five
// slots active for the layout to place; items beyond the number of cells are not shown.
std::vector<Node*> ShopGetRewards_UICtrl::fillCells(const std::vector<ItemData>& items) {
    std::vector<Node*> used;
    for (ItemGrid* cell : getItems->getAllBelow<ItemGrid>()) {
        const bool isNeeded = used.size() < items.size();
        cell->node().hide();
        cell->node().parent()->setActive(isNeeded);
        if (isNeeded) {
            cell->showItemInfo(items[used.size()], true);
            used.push_back(&cell->node());
        }
    }
    return used;
}

// Puts the chest back to its first state before building the steps, since an opening that was cut
// short may have left it squashed, moved or already open.
Sequence ShopGetRewards_UICtrl::dropAndBurst() {
    Node& chest = closeBox->node();
    chest.hide();
    chest.setLocalPosition(targetCloseBox->localPosition());
    chest.setLocalScale(1);
    openBox->node().hide();
    bursts->hide();

    return sequence()
        .wait(kBeforeDrop)
        .call([this] { closeBox->node().show(); })
        .then(chest.moveLocalYTo(closePosition.y, kDrop).ease(Ease::Linear))
        .then(chest.scaleTo(kSquashed, kSquash).ease(Ease::Linear).loops(2, Loop::Yoyo))
        .call([this] {
            closeBox->node().hide();
            openBox->node().show();
            bursts->show();
        });
}
