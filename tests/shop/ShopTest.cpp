/*
 * Plays through the shop and the popups around it: free offers with their countdowns, boxes opened
 * by video, key or diamonds, the energy and scroll prompts, and the display of received items. The
 * fixture opens the hub or the shop, presses buttons by their path and reads texts and sprites
 * back from the scene. A second, parameterized group damages one row of a shipped table per case
 * and checks that nothing is paid, saved or requested from the host. Table changes have to be in
 * place before the game starts.
 */
#include "config/GameCfgDataBase.h"
#include "config/TableText.h"
#include "config/tables/GeneralTables.h"
#include "core/Util.h"
#include "core/ui/UIManager.h"
#include "engine/content/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/ScriptedHost.h"
#include "hub/HubComponents.h"
#include "hub/TopPanel_UICtrl.h"
#include "profile/ObjectExtension.h"
#include "shop/FreeCurrency.h"
#include "shop/ShopComponents.h"
#include "support/GameTest.h"
#include "support/TouchTest.h"

using namespace engine;
using namespace testing;

namespace {

class ShopTest : public WithFinger<GameTest> {
protected:
    void addComponents(ComponentTypes& types) override {
        addHubComponents(types);
        addShopComponents(types);
    }

    // The hub's singletons, such as TopPanel_UICtrl::instance, can be used only after this;
    // openShop therefore goes through it.
    void openHub(std::string_view switches = kNoTutorial) {
        startGame(switches);
        enterScene("Main", R"({"MainMgr": {}})");
        frames(2);
    }
    void openShop(std::string_view switches = kNoTutorial) {
        openHub(switches);
        TopPanel_UICtrl::instance->ChoosePanel(HubTab::Shop);
        play(1);
    }
    // Replaces the shop's table by a single row, and has to run before the game starts. Three head
    // lines come before the data, and the second holds the column names.
    void shipOffers(std::string_view row) {
        content.write("GameConfig/CfgShopChest.csv",
                      fmt::format("-\nid,chapter,coin_output,diamond_output,talent_output,scroll_output,"
                                  "equipment_dropId\n-\n{}\n",
                                  row));
    }

    // The engine:: is needed because gMock has a testing::Ref, and both namespaces are opened
    // above.
    static Node& at(std::string_view path) { return *engine::Ref(scene().find(path)); }
    static bool isShown(std::string_view path) { return scene().find(path) != nullptr; }
    static std::string textOf(std::string_view path) { return at(path).require<Text>().plainText(); }
    static std::string spriteOf(std::string_view path) { return at(path).require<Image>().sprite->name(); }
    // Finds the first quest of the type and then the player's record of it. A quest without a
    // record counts as 0, but the type itself must have a row.
    static int timesDone(TaskType type) {
        const TaskActivity* quest = goods().taskData.find(CfgQuest::find(&CfgQuest::type, int(type))->id);
        return quest ? quest->times : 0;
    }
};

TEST_F(ShopTest, CountdownsPadTheMinutesAlone) {
    startGame();
    const int base = CfgCommon::whole(CommonId::Look_AD_CD_ID);
    for (const auto& [seconds, text] :
         {std::pair{3599, "59:59s"}, {600, "10:0s"}, {125, "02:5s"}, {59, "00:59s"}, {0, ""}}) {
        // Places the last look so that exactly `seconds` of the wait remain: base - (now -
        // goldLookTime) = seconds. For 125 the text is 02:5s, as the seconds are not padded, and
        // with nothing left it is empty.
        goods().shopData.goldLookTime = Util::GetTimeStampSec() + seconds - base;
        EXPECT_EQ(kFreeGold.offer.countdownText(), text);
    }
}

TEST_F(ShopTest, AWatchedVideoIsCountedAndReportedOnce) {
    const ScriptedHost& host = ScriptedHost::connect();
    openShop(kWithHost);
    tap(at("GoldItem/GetBtn"));
    play(1);

    EXPECT_EQ(timesDone(TaskType::LookAD), 1);
    EXPECT_EQ(timesDone(TaskType::OpenGoldBox), 1);
    // Request, showing and grant are each reported, and Times(1) catches one sent twice.
    for (const char* value : {"CoinAdRequest", "CoinAdShow", "CoinTimes"})
        EXPECT_THAT(host.calls("onEvent"), Contains(fmt::format(R"(onEvent("Buy", "{}"))", value)).Times(1));
}

TEST_F(ShopTest, AGrantAddsToTheBalanceOfThatMoment) {
    openHub();
    UIManager::ShowUI(UIPanelNames::MoneyPanel);
    frames();
    // The gold arrives while the panel is already open. A grant worked out from the balance at
    // opening would lose these 7.
    ObjectExtension::addItemResource(ItemId::Gold, 7);
    tap(at("MoneyPanel/Content/FreeBtn"));
    EXPECT_EQ(game().userItemInfo.usermoney, 7 + getShopChest(1)->coin_output);
}

TEST_F(ShopTest, TheFifthBoxKeepsTheBadgesPromiseAndLightsTheRedPoint) {
    openShop();
    ObjectExtension::addItemResource(ItemId::EquipBoxKey, 1);
    // Four boxes are already counted, so the next is the fifth, which must hold a piece of legend
    // quality or better.
    goods().shopData.openEquipTotleCount = 4;
    play(1);  // the key's button comes with the next tick
    tap(at("EquipItem/Pay/KeyBtn"));

    EXPECT_THAT(goods().GetAllEquips(), Contains(Property(&EquipData::quality, Ge(EquipmentQuality::Legend))));
    // The children of RedPoints start at 0 but the tab numbers at 1.
    EXPECT_TRUE(at("RedPoints").child(int(HubTab::Equip) - 1).active());
    play(1.55);
    // The way back stays hidden while the rewards are revealed: absent after 1.55 seconds, there
    // after 1.7.
    EXPECT_FALSE(isShown("Rewards/BackBtn"));
    play(0.15);
    EXPECT_TRUE(isShown("Rewards/BackBtn"));
}

// The clock does not move between the two pieces, so neither the guid nor the rolled attributes
// may rest on the time alone. The quality must be one that rolls extras, since two empty lists
// would be equal.
TEST_F(ShopTest, PiecesRolledInOneInstantDiffer) {
    startGame();
    const int divine = CfgEquipments::find(&CfgEquipments::quality, int(EquipmentQuality::Divine))->id;
    const EquipData first(divine), second(divine);
    EXPECT_NE(first.guid, second.guid);
    EXPECT_NE(first.extraAttrIDs, second.extraAttrIDs);
}

TEST_F(ShopTest, ABookBoxWithoutBooksTakesNeitherVideoNorKey) {
    // The 0 is the talent_output, the number of books in the box.
    shipOffers("1,1,600,30,0,15,101");
    openShop();
    ObjectExtension::addItemResource(ItemId::BookBoxKey, 1);
    for (const char* button : {"BookItem/Pay/FreeBtn", "BookItem/Pay/KeyBtn"}) {
        UIManager::ShowUI(UIPanelNames::ShopPanel);
        play(1);
        tap(at(button));
        EXPECT_FALSE(isShown("ShopGetRewards")) << button;
        // With one look counted as used, the second round gets to the key instead of the free
        // button.
        goods().shopData.bookLookCount = 1;
    }
}

TEST_F(ShopTest, AChapterWithoutARowHasNoOffers) {
    // The only row is for chapter 2, which a new player has not reached.
    shipOffers("1,2,600,30,40,15,101");
    openShop();
    play(2);
    EXPECT_FALSE(isShown("GoldItem"));
    EXPECT_FALSE(isShown("EquipItem"));
}

TEST_F(ShopTest, TheEnergyPopupSaysWhyItOpenedAndWhyItRefuses) {
    openHub();
    game().userItemInfo.userpower = 0;
    tap(at("BtnStartGame"));
    // The same popup serves both ways in, and its title tells them apart: one sprite when starting
    // a level without energy, another when opened from the energy button.
    EXPECT_EQ(spriteOf("PowerTitle"), "tlbz");
    tap(at("PowerPanel/Content/FreeBtn"));
    EXPECT_EQ(spriteOf("FreeBtn/Words"), "powermax");
    play(4);
    tap(at("PowerPanel/BtnClose"));
    tap(at("PowerAdd"));
    EXPECT_EQ(spriteOf("PowerTitle"), "hqtl");
}

TEST_F(ShopTest, FourReceivedItemsAtMostAreShownForASecond) {
    openHub();
    ObjectExtension::showGetItems(
        {ItemData(ItemId::Gold, 250), EquipData(1), RoleData(2), ItemData(ItemId::TalentBook, 3), ItemData(2, 9)},
        false);
    EXPECT_EQ(textOf("ShowGetItem1/Count"), "250");
    EXPECT_EQ(textOf("ShowGetItem2/Count"), CfgEquipments::byId(1).name);
    EXPECT_EQ(textOf("ShowGetItem3/Count"), "灵猫阿玉");
    EXPECT_EQ(textOf("ShowGetItem4/Count"), "3");
    play(1.1);
    EXPECT_FALSE(isShown("ShowGetItemsPanel"));

    ObjectExtension::showGetItems({ItemData(ItemId::Gold)}, true);
    // Slots filled by the earlier list must not reappear for a shorter one.
    EXPECT_FALSE(isShown("ShowGetItem2"));
}

TEST_F(ShopTest, TheScrollPromptCallsBackOnlyWhenItLeadsElsewhere) {
    openHub();
    int calls = 0;
    // Opens the prompt with a counting callback and leaves it by the given button; each way out
    // closes it.
    const auto answerPrompt = [&](const char* button) {
        ObjectExtension::noticeScrollNotEnugth(ItemId::HatScroll, [&] { ++calls; });
        frames();
        EXPECT_EQ(spriteOf("InsuIcon"), "scroll_hat");
        tap(at(button));
        EXPECT_FALSE(isShown("InsufficientPanel"));
    };
    answerPrompt("InsufficientPanel/BtnClose");
    // Opened directly, without a callback. Leaving through GoBtn must not call the one from the
    // prompt just closed, so the count is still 0.
    TopPanel_UICtrl::ShowInsuPanel(false, false, true);
    EXPECT_EQ(spriteOf("InsuTitle"), "tfsbz");
    tap(at("GoMainBg/GoBtn"));
    EXPECT_EQ(calls, 0);

    answerPrompt("ShopBuyBg/BuyBtn");
    EXPECT_TRUE(isShown("ShopPanel"));
    answerPrompt("GoMainBg/GoBtn");
    EXPECT_TRUE(isShown("MainPanel"));
    EXPECT_EQ(calls, 2);

    TopPanel_UICtrl::ShowInsuPanel(true, true, false);
    EXPECT_FALSE(isShown("InsufficientPanel"));
}

/// An offer or claim whose rows the tables lack, or that gives nothing: the line of a shipped table that begins with
/// `line` reads `replacement` instead (or is gone, if that is empty), and the button then pressed ends the game on the
/// row that is `missing`, or, if that is empty, tells the player that there is nothing to give.
struct BrokenOffer {
    const char* name;
    const char* table;
    // Includes the comma after the id, so that "1," does not also match row 10.
    const char* line;
    const char* replacement;
    const char* button;
    const char* missing;
    // Runs in the open hub, before the state to compare is recorded. By default there is nothing
    // to prepare.
    std::function<void()> setUp = [] {};
};

class BrokenOffers : public ShopTest, public WithParamInterface<BrokenOffer> {
protected:
    // Edits the text of the shipped table and writes it where the game will read it. The leading
    // newline in the search ties the match to the start of a line; the row has to exist and end in
    // a newline.
    void spoil() {
        const BrokenOffer& offer = GetParam();
        const std::string file = fmt::format("GameConfig/{}.csv", offer.table);
        std::string text = Resources::get().find(file, "")->read();
        const std::size_t begin = text.find(fmt::format("\n{}", offer.line)) + 1;
        const std::size_t end = text.find('\n', begin) + 1;
        // The range includes the row's newline, so a replacement brings its own and an empty one
        // leaves no blank line.
        text.replace(begin, end - begin, *offer.replacement ? fmt::format("{}\n", offer.replacement) : "");
        content.write(file, text);
    }
    // Raw texts of the entries a payment or a claim would change. An entry not yet saved counts as
    // empty, so its first appearance is noticed as well.
    static std::vector<std::string> progress() {
        std::vector<std::string> values;
        for (const char* key : {"userItemInfo", GoodsCenterManager::GoodsCacheKey, "awardid"})
            values.emplace_back(saves().text(key) ? *saves().text(key) : "");
        return values;
    }
};

TEST_P(BrokenOffers, EndTheGameBeforeAnythingIsPaidOrAVideoAskedFor) {
    const BrokenOffer& offer = GetParam();
    // These entries, like the spoiled table, must be there before openHub starts the game.
    saves().save("beginkey", "2027-03-01T08:35:00.000");    // idle loot has piled up
    saves().save("Gamelevel", std::map<int, int>{{1, 5}});  // the first chapter award is earned
    spoil();
    const ScriptedHost& host = ScriptedHost::connect();
    openHub(kWithHost);
    offer.setUp();
    play(1);
    // Recorded after setUp, so the diamonds and keys granted there belong to the starting state.
    const std::vector<std::string> before = progress();

    // Emits the click directly instead of touching the screen, so that an exception reaches the
    // matcher and the button's position does not matter.
    const auto press = [&] { at(offer.button).require<Button>().clicked.emit(); };
    if (*offer.missing) {
        EXPECT_THAT(press, ThrowsMessage<MissingRow>(HasSubstr(offer.missing)));
    } else {
        press();
        play(1);
        EXPECT_EQ(textOf("HiteText"), "暂无奖励");
        EXPECT_FALSE(isShown("ShopGetRewards"));
    }
    EXPECT_EQ(progress(), before);
    // Asking for the video first would let the player watch it for nothing, so the rows have to be
    // checked before the request.
    EXPECT_THAT(host.calls("showRewardVideoAd4Game"), IsEmpty());
}

const auto showShop = [] { TopPanel_UICtrl::instance->ChoosePanel(HubTab::Shop); };
const BrokenOffer kBrokenOffers[] = {
    {"SignIn", "CfgCheckIn", "1,", "1,1,1,777,1000,1", "SevenDaySignPanel/Frame/GetReward", "CfgItems has no row 777",
     [] { UIManager::ShowUI(UIPanelNames::SevenDaySignPanel); }},
    {"ActivityChest", "CfgCommon", "26,", "26,-,777", "Chest1/Prize", "CfgItems has no row 777",
     [] {
         // 50 points earn the first chest; without them the button would have nothing to claim.
         GoodsCenterManager::Instance().taskData.totleActivity = 50;
         UIManager::ShowUI(UIPanelNames::TaskPanel);
     }},
    {"IdleVideo", "CfgItems", "9,", "", "OnHookPanel/Bottom/BtnDouble", "CfgItems has no row 9",
     [] { UIManager::ShowUI(UIPanelNames::OnHookPanel); }},
    {"ChapterAward", "CfgChapterReward", "1,", "1,1,3,300,20,0|0,777|20", "AwardGetBtn", "CfgItems has no row 777"},
    {"ScrollBoxForDiamonds", "CfgItems", "8,", "", "StrengthenItem/Pay/DiamondBtn", "CfgItems has no row 8",
     [] {
         // Enough to pay with, so that the refusal cannot come from a lack of diamonds.
         ObjectExtension::addItemResource(ItemId::Diamond, 1000);
         showShop();
     }},
    {"EmptyScrollBoxForDiamonds", "CfgShopChest", "1,", "1,1,600,30,40,0,101", "StrengthenItem/Pay/DiamondBtn", "",
     [] {
         ObjectExtension::addItemResource(ItemId::Diamond, 1000);
         showShop();
     }},
    {"EmptyScrollBoxForAKey", "CfgShopChest", "1,", "1,1,600,30,40,0,101", "StrengthenItem/Pay/KeyBtn", "",
     [] {
         ObjectExtension::addItemResource(ItemId::StrengthenBoxKey, 1);
         showShop();
     }},
    {"EmptyBookBoxForDiamonds", "CfgShopChest", "1,", "1,1,600,30,0,15,101", "BookItem/Pay/DiamondBtn", "",
     [] {
         ObjectExtension::addItemResource(ItemId::Diamond, 1000);
         // Uses up the free look, so that the box is offered for diamonds.
         GoodsCenterManager::Instance().shopData.bookLookCount = 1;
         showShop();
     }},
    {"BookBoxForAVideo", "CfgItems", "9,", "", "BookItem/Pay/FreeBtn", "CfgItems has no row 9", showShop},
    {"BookBoxForAKey", "CfgItems", "9,", "", "BookItem/Pay/KeyBtn", "CfgItems has no row 9",
     [] {
         ObjectExtension::addItemResource(ItemId::BookBoxKey, 1);
         showShop();
     }},
};
// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(, BrokenOffers, ValuesIn(kBrokenOffers),
                         [](const TestParamInfo<BrokenOffer>& offer) { return std::string(offer.param.name); });

TEST_F(ShopTest, AWaitAsLongAsAnIntAfterTheClockWasSetBackStaysAtItsTop) {
    // The base wait and the longest at the int's top, and a video watched a minute ahead of the clock.
    GameCfgDataBase::readFrom([](std::string_view table) -> std::optional<std::string> {
        if (table != "CfgCommon")
            return std::nullopt;
        std::string text = TableText::find(table)->text;
        for (const std::string_view row : {"\n18,", "\n31,"}) {
            // Skips the id and the second column: the search starts behind "\n18,", and the next
            // comma ends that column, so the value runs from there to the end of the line.
            const std::size_t value = text.find(',', text.find(row) + row.size()) + 1;
            text.replace(value, text.find('\n', value) - value, "2147483647");
        }
        return text;
    });
    startGame();
    // Makes sure that the replaced rows are the ones the wait is read from; otherwise the checks
    // below would prove nothing.
    ASSERT_EQ(CfgCommon::whole(CommonId::AdTimeUp), std::numeric_limits<int>::max());
    // The remaining wait is the base minus the time since the look, here -60 seconds:
    // 2,147,483,647 + 60 would overflow and turn negative if it were computed as an int.
    goods().shopData.goldLookTime = Util::GetTimeStampSec() + 60;
    EXPECT_EQ(goods().shopData.getGoldFreeCD(), std::numeric_limits<int>::max());
    EXPECT_FALSE(kFreeGold.offer.countdownText().empty());
}

}  // namespace
