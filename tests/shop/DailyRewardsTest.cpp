/*
 * Covers the rewards tied to the clock and to daily play: activity chests, the seven-day sign-in
 * and idle loot. Dates are simulated through WallClock and the server's time, and a clock that was
 * turned back must not yield rewards. The idle loot tests write their own table before the game
 * starts and work out the yields from it, up to the limit of an int.
 */
#include "core/ClintStatus.h"
#include "core/ui/UIManager.h"
#include "hub/HubComponents.h"
#include "shop/ShopComponents.h"
#include "shop/idle/IdleLoot.h"
#include "shop/tasks/TaskPanel_UICtrl.h"
#include "support/GameTest.h"

using namespace engine;

class DailyRewardsTest : public GameTest {
protected:
    void addComponents(ComponentTypes& types) override {
        addHubComponents(types);
        addShopComponents(types);
    }
};

TEST(ActivityBar, ThePointsPastTheLastChestShareTheLastSeventh) {
    // Up to 150 each 25 points fill a seventh: 50 gives 2/7, 150 gives 6/7. The remaining 35
    // points up to 185 share the last one, so 167 adds 17/35 of a seventh.
    const std::pair<int, float> fills[] = {{0, 0}, {50, 2 / 7.f}, {150, 6 / 7.f}, {167, (6 + 17 / 35.f) / 7}, {185, 1}};
    for (const auto& [points, fill] : fills)
        EXPECT_NEAR(TaskPanel_UICtrl::activityFill(points, 185), fill, 1e-6) << points;
}

TEST_F(DailyRewardsTest, AfterTheClockWasSetBackAChestGrantsNothingAndLooksUnclaimed) {
    startGame();
    goods().taskData.totleActivity = 50;
    ClintStatus::Instance().isAdjustBackTime = true;
    const Node& prize = UIManager::Show<TaskPanel_UICtrl>().node().at("Frame/Activity/Bar/Chest1/Prize");
    frames(1);

    prize.require<Button>().clicked.emit();
    EXPECT_EQ(goods().countOf(ItemId::EquipBoxKey), 0);
    // The refused claim must not mark the chest as taken, because the same button has to work once
    // the flag is cleared.
    EXPECT_FALSE(prize.at("IsGet").active());
    EXPECT_TRUE(prize.at("PaSys").active());

    ClintStatus::Instance().isAdjustBackTime = false;
    prize.require<Button>().clicked.emit();
    EXPECT_EQ(goods().countOf(ItemId::EquipBoxKey), 1);
}

TEST_F(DailyRewardsTest, SigningInNeedsBothDatesPastTheLastTime) {
    constexpr int kNoAnswer = 0;
    const struct {
        int deviceDay, serverDay;  // of March; the last sign-in was on the 10th
        // The device's day is judged first: before the 10th the clock was set back, on the 10th
        // the player has signed. Only when it is later does the server's day decide in the same
        // way, and without an answer the device's day is enough.
        SignInState state;
    } cases[] = {{11, 11, SignInState::Open},        {11, kNoAnswer, SignInState::Open},
                 {10, 11, SignInState::SignedToday}, {11, 10, SignInState::SignedToday},
                 {10, 9, SignInState::SignedToday},  {9, 11, SignInState::ClockSetBack},
                 {11, 9, SignInState::ClockSetBack}, {9, kNoAnswer, SignInState::ClockSetBack}};
    const auto march = [](int day) { return DateTime({.year = 2027, .month = 3, .day = day}); };

    startGame();
    for (const auto& [deviceDay, serverDay, state] : cases) {
        WallClock::get().simulate(march(deviceDay), 0);
        game().nowTimespan = serverDay == kNoAnswer ? 0 : march(serverDay).seconds();
        // SignTime packs the date as year * 10000 + month * 100 + day.
        EXPECT_EQ(SevenDaySignData{.SignTime = 20270310}.state(), state) << deviceDay << " " << serverDay;
    }
}

TEST_F(DailyRewardsTest, IdleLootFollowsTheChapterAndTheTalent) {
    content.write(
        "GameConfig/CfgOfflineReward.csv",
        fmt::format("{0}\n{0}\n{0}\n1,1,10,1,2\n2,2,50,0,3\n", "id,chapter,coin_product,scroll_product,book_product"));
    startGame();
    game().talentUpItem.uponhook = 0.15f;
    // The bonus applies to the sum and the fraction is dropped: 3 * 10 * 1.15 = 34.5 gives 34,
    // whereas three single units of 11 would give 33.
    EXPECT_EQ(IdleLoot::yieldOf(3), (IdleLoot{34, 3, 6})) << "a new player counts as chapter 1";
    EXPECT_EQ(IdleLoot::yieldOf(1), (IdleLoot{11, 1, 2}));
    game().presentchapter = 2;
    EXPECT_EQ(IdleLoot::yieldOf(1), (IdleLoot{57, 0, 3}));
    game().presentchapter = 3;
    // The table has no row for chapter 3, so nothing piles up.
    EXPECT_TRUE(IdleLoot::yieldOf(1).empty());
}

TEST_F(DailyRewardsTest, IdleLootBeyondAnIntIsHeldAtItsTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    content.write("GameConfig/CfgOfflineReward.csv",
                  fmt::format("{0}\n{0}\n{0}\n1,1,30000000,29826161,2147483647\n",
                              "id,chapter,coin_product,scroll_product,book_product"));
    startGame();
    // 72 * 30,000,000 = 2,160,000,000 passes the top, while 72 * 29,826,161 stays 55 below it and
    // must come out exact.
    EXPECT_EQ(IdleLoot::yieldOf(72), (IdleLoot{kTop, 2'147'483'592, kTop}));
    game().talentUpItem.uponhook = 0.15f;
    EXPECT_EQ(IdleLoot::yieldOf(62), (IdleLoot{2'139'000'000, 2'126'605'279, kTop}));
    // 63 * 30,000,000 = 1,890,000,000 still fits; times 1.15 it is 2,173,500,000 and does not. The
    // limit therefore has to hold after the bonus as well.
    EXPECT_EQ(IdleLoot::yieldOf(63), (IdleLoot{kTop, kTop, kTop})) << "the talent's bonus passes the top";

    IdleLoot unitByUnit;
    // No single yield of coins reaches the top here, so it is the addition itself that has to stop
    // there.
    for (int unit = 0; unit < 72; ++unit)
        unitByUnit += IdleLoot::yieldOf(1);
    EXPECT_EQ(unitByUnit, (IdleLoot{kTop, kTop, kTop}));
    unitByUnit += unitByUnit;  // a doubled claim
    EXPECT_EQ(unitByUnit, (IdleLoot{kTop, kTop, kTop}));
}
