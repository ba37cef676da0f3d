/*
 * Drives the hub's home page through touches, the wall clock and the game's own values, and reads
 * the result from texts, red dots and node positions. openHub enters the Main scene and may be
 * called again within a test. It starts the game only if none is running, so a test can start it
 * first and change values before the page reads them.
 */
#include "core/Util.h"
#include "core/ui/UIManager.h"
#include "engine/os/FramePace.h"
#include "engine/os/Keyboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/HubComponents.h"
#include "hub/MainMgr.h"
#include "hub/TopPanel_UICtrl.h"
#include "hub/home/ChapterStrip.h"
#include "profile/ObjectExtension.h"
#include "support/GameTest.h"
#include "support/TouchTest.h"

using namespace engine;

namespace {

class HomeTest : public WithFinger<GameTest> {
protected:
    void addComponents(ComponentTypes& types) override { addHubComponents(types); }

    void openHub(int chaptersCleared = 0) {
        if (!MyGameMgr::exists())
            startGame();
        game().presentchapter = chaptersCleared;
        enterScene("Main", R"({"MainMgr": {}})");
        frames(2);
    }
    static Node& at(std::string_view path) { return *Ref(scene().find(path)); }
    static std::string textOf(std::string_view path) { return at(path).require<Text>().plainText(); }
    static ChapterStrip& strip() { return at("ChapterBg").require<ChapterStrip>(); }
    static Node& cardInView() {
        return *std::ranges::min(at("ChapterBg").childList(), {}, [](const Ref<Node>& card) {
            return std::abs(card->position().x - kScreenSize.x / 2);
        });
    }
};

TEST_F(HomeTest, ALetGoStripTurnsSnapsBackOrStays) {
    struct Case {
        int from;
        float pull;
        int to;
        float rest;
    };
    // The strip rests at 985 for chapter 1, at 0 in between and at -985 from chapter 6 on. A short
    // pull can leave it where it was let go, as 985 - 2 = 983 or 0 + 30 = 30. From chapter 3 a
    // pull of 51 turns the page, while at chapter 6 a pull of 6 is enough and 5 snaps back. 1040
    // passes two chapters at once.
    for (const Case c : {Case{1, 40, 1, 985},
                         {1, -2, 1, 983},
                         {1, -5, 2, 0},
                         {2, 51, 1, 985},
                         {3, 30, 3, 30},
                         {3, 51, 2, 0},
                         {3, -50, 4, 0},
                         {5, -50, 6, -985},
                         {6, -80, 6, -985},
                         {6, 5, 6, -985},
                         {6, 6, 5, 0},
                         {6, 1040, 4, 0},
                         {7, -80, 7, -985},
                         {7, 80, 6, -985}}) {
        SCOPED_TRACE(fmt::format("chapter {} pulled by {}", c.from, c.pull));
        openHub(c.from - 1);
        // dragTo takes a position, not a distance, so the pull is added to where the strip is now.
        strip().dragTo(at("ChapterBg").position().x + c.pull);
        strip().DragOver();
        play(0.4);
        EXPECT_EQ(textOf("ChapterText"), fmt::format("第{}章", c.to));
        EXPECT_EQ(at("ChapterBg").localPosition().x, c.rest);
        EXPECT_THAT(cardInView().require<Image>().sprite->path(),
                    testing::EndsWith(c.to <= 6 ? fmt::format("zj{}", c.to) : "soon"));
        EXPECT_EQ(cardInView().at("Image").active(), c.to > c.from) << "the lock";
    }
}

TEST_F(HomeTest, AChapterThatIsNotOpenYetCostsNoEnergy) {
    openHub(2);
    // The limit equals the chapter that is chosen after 2 cleared ones, so 3 itself is already
    // barred.
    game().imposechapter = 3;
    tap(at("BtnStartGame"));
    EXPECT_EQ(textOf("HiteText"), "当前章节未开放");
    EXPECT_EQ(game().choosechapter, 3);
    EXPECT_TRUE(ObjectExtension::isPowerFull());
}

TEST_F(HomeTest, EnergyRegeneratesInWholePointsUpToItsLimit) {
    startGame();
    game().userItemInfo.userpower = 10;
    // 640 seconds are three points of 180 each with 100 over, so 10 becomes 13.
    goods().powreData.recoveryPowerTime = Util::GetTimeStampSec() - 3 * 180 - 100;
    openHub();
    EXPECT_EQ(textOf("Power/Text"), "13/30");

    // The 100 seconds over are not carried on: the next point comes only after 170 + 10 seconds. A
    // clock set back by 5000 takes nothing away, and a long absence stops at 30.
    const std::pair<int, const char*> steps[] = {{170, "13/30"}, {10, "14/30"}, {-5000, "14/30"}, {99999, "30/30"}};
    for (const auto& [seconds, shown] : steps) {
        WallClock::get().advance(seconds);
        play(1.1);
        EXPECT_EQ(textOf("Power/Text"), shown) << seconds;
    }
}

TEST_F(HomeTest, TheTabsPointToBetterEquipmentAndToATalentThatCanBePaid) {
    openHub(3);
    ObjectExtension::addItemResource(ItemId::TalentBook, game().talentexpend);
    // The books suffice, but three cleared chapters do not; with four the dot appears.
    EXPECT_FALSE(scene().find("TalentPoint"));
    openHub(4);
    EXPECT_TRUE(scene().find("TalentPoint"));
    ObjectExtension::addItemResource(ItemId::TalentBook, -1);
    EXPECT_FALSE(scene().find("TalentPoint"));

    const auto isPointedTo = [] { return TopPanel_UICtrl::canShowEquipRedpoint(EquipPartType::Hat); };
    const EquipData plain = givePiece(EquipPartType::Hat);
    play(1.1);
    EXPECT_TRUE(scene().find("EquipPoint"));
    goods().WearEquip(plain, true);
    EXPECT_FALSE(isPointedTo());
    const EquipData better = givePiece(EquipPartType::Hat, 3);
    EXPECT_TRUE(isPointedTo());
    goods().WearEquip(better, true);
    EXPECT_FALSE(isPointedTo());
    ObjectExtension::addItemResource(ItemId::Gold, 12345);
    ObjectExtension::addItemResource(ItemId::HatScroll, 99);
    // Nothing better is left to wear; now the dot means that the hat can be strengthened.
    EXPECT_TRUE(isPointedTo());
    EXPECT_EQ(textOf("Money/Text"), "12K");
}

TEST_F(HomeTest, IdleRewardsAreNoticedAfterTenMinutesOfKnownTime) {
    openHub();
    const std::int64_t begin = game().nowTimespan;
    WallClock::get().advance(86400);  // the device's clock has to agree
    // The limit is 600 seconds after begin. A time of 0 counts as unknown and must hide the dot
    // again after it has been shown.
    const std::pair<std::int64_t, bool> cases[] = {
        {begin + 599, false}, {begin + 601, true}, {begin + 86400, true}, {0, false}};
    for (const auto& [now, isNoticed] : cases) {
        game().nowTimespan = now;
        frames();
        EXPECT_EQ(scene().find("On_HookRedpoint") != nullptr, isNoticed) << now - begin;
    }
}

TEST_F(HomeTest, CurrencyFliesToItsCounterAndGivesItsSparklesBack) {
    openHub();
    Node& panel = UIManager::ShowUI(UIPanelNames::DiamondEffectPanel)->node();
    play(0.5);
    int nodes = 0;
    for (int show = 0; show < 2; ++show) {
        // The first round reopens the panel 0.5 seconds into its run. It is still active 1.7
        // seconds later, 2.2 after the first call, so the run has started over.
        UIManager::ShowUI(UIPanelNames::DiamondEffectPanel);
        play(1.7);
        EXPECT_TRUE(panel.active());
        play(0.5);
        EXPECT_FALSE(panel.active());
        for (const Node& icon : panel.at("Icons").children())
            expectNear(icon.position(), at("JewelIcon").position());
        nodes = nodes ? nodes : scene().nodeCount();
    }
    EXPECT_EQ(scene().nodeCount(), nodes);
}

TEST_F(HomeTest, OnlyFiveQuickTapsOnTheIdToggleTheLogWindow) {
    openHub();
    tap(at("Right/SetBtn"));
    const auto tapId = [this](int times) {
        while (times-- > 0)
            tap(at("PlayID"));
    };
    tapId(4);
    // Three seconds make the first four taps expire, so the next four do not add up with them; the
    // one after those is the fifth.
    play(3);
    tapId(4);
    EXPECT_FALSE(game().debugLogSwitch);
    tapId(1);
    EXPECT_TRUE(game().debugLogSwitch);
}

TEST_F(HomeTest, TheDeveloperKeysNeedTheirSwitch) {
    openHub();
    // False comes first, so the count of 0 shows that the key alone gave nothing.
    for (const bool istest : {false, true}) {
        MainMgr::Instance->istest = istest;
        Keyboard::get().press('w');
        frames(2);
        EXPECT_EQ(goods().countOf(ItemId::CatPiece), istest ? 5 : 0);
    }
}

}  // namespace

TEST_F(HomeTest, TheHubMayDrawFewerFramesWhileNobodyTouchesItButTheNextSceneDrawsThemAll) {
    openHub();
    EXPECT_TRUE(FramePace::get().calmWhenUntouched);
    enterScene("Level");
    frames();
    EXPECT_FALSE(FramePace::get().calmWhenUntouched);
}
