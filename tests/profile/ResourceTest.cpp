/*
 * Checks how goods are counted, limited, saved and shown: currencies, item stacks, equipment,
 * roles, energy, level progress, and the cells and popup that present them. The tests run on the
 * small tables of RulesTest, so the expected numbers can be worked out by hand. Changes go in
 * through the ObjectExtension functions or the goods manager, and come back out through events,
 * the save entries or the nodes of a cell.
 */
#include "core/Util.h"
#include "core/events/EventMgr.h"
#include "core/ui/UIBaseCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/DataManage.h"
#include "profile/KeyType.h"
#include "profile/ObjectExtension.h"
#include "profile/Popups.h"
#include "profile/RulesTest.h"

using namespace engine;
using namespace ObjectExtension;
using namespace testing;

// Stands in for the real popup and keeps the list it is handed. It must carry the panel's name
// plus _UICtrl, because the panel written by the test is an empty object that names no component.
struct ShowGetItemsPanel_UICtrl : UIBaseCtrl, Popups::ReceivedItems {
    void showItems(const std::vector<ItemData>& itemDatas) override { shown = itemDatas; }
    std::vector<ItemData> shown;
};

namespace {

class Goods : public RulesTest {
protected:
    Goods() {
        startGame();
        EventMgr::AddListener(EventTypes::UpdateTopInfo, listener, [this](int gold, int diamonds, int energy) {
            topBar = {gold, diamonds, energy};
        });
    }

    Object listener;
    // The last amounts announced, as gold, diamonds, energy. The event carries -1 for a currency
    // that did not change.
    std::array<int, 3> topBar{};
};

TEST_F(Goods, CurrenciesStayInRangeAndReachTheTopBar) {
    addItemResource(ItemId::Gold, 50);
    EXPECT_TRUE(isGoldEnough(50));
    EXPECT_FALSE(isGoldEnough(51));
    // 50 - 80 would be -30, but the balance stops at 0.
    addItemResource(ItemId::Gold, -80);
    EXPECT_THAT(topBar, ElementsAre(0, -1, -1));
    addItemResource(ItemId::Diamond, 2'000'000'000);
    // The sum, 4,000,000,000, does not fit an int and is held at 2,147,483,647.
    addItemResource(ItemId::Diamond, 2'000'000'000);
    EXPECT_THAT(topBar, ElementsAre(-1, std::numeric_limits<int>::max(), -1));
}

TEST_F(Goods, AStackIsNeverEmptyOrNegativeAndHoldsOnlyItems) {
    int redPoints = 0;
    EventMgr::AddListener(EventTypes::UpdataTalentRedPoint, listener, [&] { ++redPoints; });
    addItemResource(ItemId::TalentBook, 2);
    addItemResource(ItemId::TalentBook, 1);
    // None of the next three leaves a stack: a negative count for an item not owned, a role, which
    // is no bag item, and id 0.
    addItemResource(ItemId::HatScroll, -1);
    goods().AddOrUpdateItem(RoleData(ItemId::RingScroll));
    goods().AddOrUpdateItem(ItemData(0, 4));
    EXPECT_THAT(saves().load<SavedGoods>(GoodsCenterManager::GoodsCacheKey).items,
                ElementsAre(FieldsAre(ItemId::TalentBook, 3, ItemType::Item)));
    // One for each grant of talent books; the refused entries raise nothing.
    EXPECT_EQ(redPoints, 2);
    deleteItemResource(ItemId::TalentBook, 5);
    // Taking 5 from 3 removes the stack altogether, and without a stack even a count of 0 is not
    // "enough".
    EXPECT_FALSE(isItemEnough(ItemId::TalentBook, 0));
}

TEST_F(Goods, AStackFillsUpToTheTopOfAnIntAndDrainsFromThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    for (const int count : {2'000'000'000, 2'000'000'000, 1})
        addItemResource(ItemId::TalentBook, count);
    EXPECT_EQ(goods().countOf(ItemId::TalentBook), kTop);
    deleteItemResource(ItemId::TalentBook, 7);
    EXPECT_EQ(saves().load<SavedGoods>(GoodsCenterManager::GoodsCacheKey).items.at(0).itemCount, kTop - 7);
}

TEST_F(Goods, AnIdThatNoTableHasEndsTheGameBeforeItIsSaved) {
    give(kStick);
    const auto saved = [] {
        return std::pair(*saves().text(GoodsCenterManager::GoodsCacheKey), *saves().text(KeyType::roleInfo));
    };
    const auto before = saved();
    const std::pair<const char*, std::function<void()>> grants[] = {
        {"CfgItems has no row 777", [] { addItemResource(777, 1); }},
        {"CfgEquipments has no row 777",
         [] {
             EquipData piece;
             piece.itemId = 777;
             addEquip(piece);
         }},
        {"CfgEquipmentAddition has no row 777",
         [] {
             EquipData piece(kStick);
             piece.extraAttrIDs = {kAttack10, 777};
             // The sound sword goes first in the batch: it must not be saved when a later piece
             // turns out to be unknown.
             addEquips({EquipData(kSword), piece});
         }},
        {"CfgCharacters has no row 777", [] { addRole(RoleData(777)); }},
        {"CfgCharacters has no row whose show_model is rolefox", [] { game().AddRole("rolefox"); }},
    };
    for (const auto& [missing, grant] : grants)
        EXPECT_THAT(grant, ThrowsMessage<MissingRow>(HasSubstr(missing)));
    // Compares the raw save texts, so even a grant that was written and then undone in memory
    // would show.
    EXPECT_EQ(saved(), before);
}

TEST_F(Goods, EnergyRegeneratesFromTheMomentItLeavesTheCap) {
    // A reference, so that every check below reads the current start of the waiting period.
    const int& since = goods().powreData.recoveryPowerTime;
    const int start = Util::GetTimeStampSec();
    addOrSubPower(-5);
    WallClock::get().advance(179);
    // Energy falls from 30 to 25 at the start and to 20 after 179 seconds. The second payment must
    // not restart the wait, or the 179 seconds would be lost.
    addOrSubPower(-5);
    SubPowerForUpdateTime();
    EXPECT_THAT(topBar, ElementsAre(-1, -1, 20));
    EXPECT_EQ(since, start);

    WallClock::get().advance(1);
    SubPowerForUpdateTime();
    // With 180 seconds gone a period is complete, and the start moves on by exactly that period.
    // The 99 added next stop at the cap of 30.
    EXPECT_EQ(since, start + 180);
    addOrSubPower(99);
    EXPECT_THAT(topBar, ElementsAre(-1, -1, 30));
}

TEST_F(Goods, LongCountsAreShortenedAndReadBack) {
    // From 10,000 on the count is cut, not rounded, to thousands, and from 10,000,000 on to
    // millions: 12345 becomes 12K and reads back as 12000. Negative counts stay as they are.
    for (const auto& [count, text, back] : {std::tuple{7, "7", 7},
                                            {9999, "9999", 9999},
                                            {12345, "12K", 12000},
                                            {9999999, "9999K", 9999000},
                                            {10000000, "10M", 10000000},
                                            {-20000, "-20000", -20000}}) {
        EXPECT_EQ(GoodsCenterManager::ItemConvert(count), text);
        EXPECT_EQ(GoodsCenterManager::ItemConvert_2(text), back);
    }
    for (const char* noCount : {"", "K", "many"})
        EXPECT_EQ(GoodsCenterManager::ItemConvert_2(noCount), 0);
    // Nine billion is beyond an int, so the result is held at the top.
    EXPECT_EQ(GoodsCenterManager::ItemConvert_2("9G"), std::numeric_limits<int>::max());
}

TEST_F(Goods, TheLastLevelCanFallButTheBestOneCannot) {
    const DataManage& progress = DataManage::Instance();
    for (const int level : {5, 3}) {
        progress.SetCurChapterLevel(2, level);
        // Takes the current level over into the best one: after 5 and then 3 the current level is
        // 3, the best stays 5. Chapter 31 is not accepted and reads as 0.
        game().UpdateLevel();
    }
    progress.SetCurChapterLevel(31, 1);
    EXPECT_EQ(progress.GetCurChapterLevel(2), 3);
    EXPECT_EQ(progress.GetCurChapterLevel(31), 0);
    restartGame();
    EXPECT_EQ(game().GetMaxLevel(2), 5);
    EXPECT_EQ(game().GetMaxLevel(21), 0);
}

TEST_F(Goods, ACellShowsEachKindOfReward) {
    const Node& cell = make(R"({"extends": "Prefabs/Kit/ItemCell"})");
    auto &border = cell.at<Image>("Border"), &icon = cell.at<Image>("Icon");
    Text& count = cell.at<Text>("Count");
    const auto show = [&](const ItemData& item) {
        setGridInfo(border, icon, &count, item);
        return fmt::format("{} {} {}", icon.sprite->path(), border.sprite->name(), count.text());
    };
    EXPECT_EQ(show(EquipData(kLegendRing)), "UIImgs/UICommon_Ring/ring_1 equip_border_5 +1");
    // The role shows no count, so the text ends in a space.
    EXPECT_EQ(show(RoleData(1, 0)), "UIImgs/UICommon/head_tufka equip_border_1 ");
    EXPECT_EQ(show(ItemData(ItemId::TalentBook, 12)), "UIImgs/UICommon/book equip_border_1 +12");
    // An id without a row borrows the look of the talent book instead of ending the game.
    EXPECT_EQ(show(ItemData(99, 2)), "UIImgs/UICommon/book equip_border_1 +2");
    setGridInfo(border, icon, nullptr, ItemData(ItemId::Gold), false);
    EXPECT_FALSE(border.node().active());
}

TEST_F(Goods, AKitButtonCanBeDisabledAndRelabelled) {
    Node& node = make(R"({"extends": "Prefabs/Kit/Button"})");
    for (const bool disabled : {true, false}) {
        setDisable(node.require<Button>(), disabled);
        EXPECT_EQ(node.require<Button>().interactable, !disabled);
        EXPECT_EQ(node.at("disableImg").active(), disabled);
    }
    setText(node.require<Button>(), "1/1");
    EXPECT_EQ(node.at<Text>("Text").text(), "1/1");
}

TEST_F(Goods, ReceivedItemsAreHandedToTheirPopup) {
    // Both the panel's file and its component type have to exist before showGetItems looks for
    // them.
    content.write("Prefabs/UIPrefabs/ShowGetItemsPanel.json", "{}");
    ComponentTypes::get().add<ShowGetItemsPanel_UICtrl>();
    showGetItems({ItemData(ItemId::Gold, 5), RoleData(1)}, true);
    EXPECT_THAT(scene().find<ShowGetItemsPanel_UICtrl>()->shown,
                ElementsAre(FieldsAre(ItemId::Gold, 5, ItemType::Item), FieldsAre(1, 1, ItemType::Role)));
}

}  // namespace
