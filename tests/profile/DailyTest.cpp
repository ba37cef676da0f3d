/*
 * Checks what depends on the calendar: daily quests, achievements, the sign-in, the renewal of
 * doubles, and the cooldowns of free offers. Tests set the simulated wall clock and its distance
 * from UTC, change the profile, and then either play on across midnight or restart the game, which
 * loads the saves again. Three clocks must be kept apart: the device's local day, the server's day
 * at UTC+8, and the played time in which a rollover is noticed. Moving the wall clock alone
 * triggers nothing.
 */
#include "core/ClintStatus.h"
#include "core/events/EventMgr.h"
#include "host/ScriptedHost.h"
#include "profile/RulesTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kHour = 3600, kDay = 24 * kHour;

class Daily : public RulesTest {
protected:
    // Keeps the order of the rows, since the tests compare sorted lists; the ids are copied out
    // because the view refers to the argument.
    template <class Row>
    static std::vector<int> idsOf(const std::vector<const Row*>& rows) {
        const auto ids = std::views::transform(rows, &Row::id);
        return {ids.begin(), ids.end()};
    }

    // Writes values that differ from the renewed ones, 3 for the doubles and -1 for the cooldown
    // steps, so a renewal at the next start is visible.
    static void useUpTheDoublesAndGrowACooldown() {
        saves().save(KeyType::awardtime, 0);
        saves().save(KeyType::shopTimesInfo, ShopTimesInfo{2, 2, 2});
    }

    // The host and its answer have to be in place before startGame, because the server's time is
    // asked for during the start.
    void restartWithHost(double secondsLater, ScriptedHost::Time answer = ScriptedHost::Time::Ok) {
        quitGame();
        WallClock::get().advance(secondsLater);
        ScriptedHost::connect().time = answer;
        startGame(kWithHost);
    }
};

TEST_F(Daily, QuestsAreCountedReportedAndClaimedOnce) {
    const ScriptedHost& host = ScriptedHost::connect();
    startGame(kWithHost);
    EXPECT_FALSE(goods().addDayTask(TaskType::Adventure));
    EXPECT_FALSE(goods().receiveTaskReward(1));
    goods().addDayTask(TaskType::EquipResolve, 3);
    for (int run = 0; run < 3; ++run)
        goods().addDayTask(TaskType::ConsumePower);
    EXPECT_FALSE(goods().checkCanReceiveTaskReward());

    goods().addDayTask(TaskType::EquipResolve, 3);
    // Twice three makes six, but the count stops at the quest's target of five.
    EXPECT_EQ(goods().taskData.find(1)->times, 5);
    EXPECT_TRUE(goods().receiveTaskReward(1));
    EXPECT_FALSE(goods().receiveTaskReward(1));
    goods().addDayTask(TaskType::LookAD);
    goods().addDayTask(TaskType::LookAD);
    // Claimable quests come first, then those in progress, then the claimed ones.
    EXPECT_THAT(idsOf(goods().getAllTaskByStatus()), ElementsAre(3, 2, 1));

    goods().addDayTask(TaskType::ConsumePower);
    EXPECT_EQ(goods().taskData.statusOf(2), TaskStatus::Claimable) << "four runs of five energy";
    goods().receiveTaskReward(2);
    goods().receiveTaskReward(3);
    // With the quests claimed, the chests alone keep the reward check true, until the last of them
    // is opened.
    for (const ActivityChest& chest : kActivityChests) {
        EXPECT_TRUE(goods().checkCanReceiveTaskReward());
        goods().receiveCommoActivities(chest.id);
    }
    EXPECT_FALSE(goods().checkCanReceiveTaskReward());
    EXPECT_THAT(host.calls("onEvent"), ElementsAre(R"(onEvent("Quest", "Quest04"))", R"(onEvent("Active", "A50"))",
                                                   R"(onEvent("Quest", "Quest12"))", R"(onEvent("Active", "A100"))",
                                                   R"(onEvent("Active", "A150"))"));
}

TEST_F(Daily, AchievementsSumKillsHoldLevelsAndShowOneTierAGroup) {
    startGame();
    const Object listener;
    int notices = 0;
    EventMgr::AddListener(EventTypes::TaskAndAchieveCanReceiveNotice, listener, [&] { ++notices; });
    const auto timesOf = [](int id) { return goods().achieveData.find(id)->times; };

    game().presentchapter = 1;
    for (int twice = 0; twice < 2; ++twice) {
        goods().addAchieveActivity(TaskType::KillEnemy, 75);
        goods().addAchieveActivity(TaskType::ActiveTalent, 2);
        goods().addAchieveActivity(TaskType::PassChapter);
    }
    // Kills add up to 2 x 75 = 150, of which the first tier keeps its target of 100. Entries 4 and
    // 5 stay at 1 although their progress was reported twice.
    EXPECT_THAT((std::array{timesOf(1), timesOf(2), timesOf(4), timesOf(5)}), ElementsAre(100, 150, 1, 1));
    // Tier 2 of the kill group is missing here, because tier 1 has not been claimed; after the
    // claim it takes its place in the list.
    EXPECT_THAT(idsOf(goods().getAllAchieveByStatus()), ElementsAre(1, 3, 4, 5));

    EXPECT_TRUE(goods().receiveAchieveReward(1));
    EXPECT_FALSE(goods().receiveAchieveReward(1));
    EXPECT_FALSE(goods().checkCanReceiveAchieveReward());
    EXPECT_THAT(idsOf(goods().getAllAchieveByStatus()), ElementsAre(3, 2, 4, 5));

    goods().addAchieveActivity(TaskType::KillEnemy, 50);
    goods().receiveAchieveReward(2);
    EXPECT_THAT(idsOf(goods().getAllAchieveByStatus()), ElementsAre(3, 4, 5, 2));
    // One notice for each kill tier that was reached, at 100 and at 200 kills, not one for each
    // report of progress.
    EXPECT_EQ(notices, 2);
}

TEST_F(Daily, LocalMidnightClearsOnlyTheDaysRecords) {
    // At five hours behind UTC it is already April 1 both in UTC and at UTC+8, so the minute that
    // follows changes the date on the device alone.
    WallClock::get().simulate(DateTime({2027, 3, 31, 23, 59}), -5 * kHour);
    startGame();
    const Object listener;
    int rollovers = 0;
    EventMgr::AddListener(EventTypes::CheckIsOverDay, listener, [&] { ++rollovers; });
    goods().addDayTask(TaskType::LookAD);
    goods().shopData.addGoldFreeLookCount();
    goods().shopData.openEquipTotleCount = 4;
    goods().powreData = {1, 2, 3};
    goods().signSevenDay(today());
    play(2);
    EXPECT_EQ(rollovers, 0);
    EXPECT_FALSE(goods().sevenDaySignData.isCanSign());

    WallClock::get().advance(60);
    play(3);
    EXPECT_EQ(rollovers, 1);
    // Reading the save instead of the live object shows that the rollover was also written.
    const auto saved = saves().load<SavedGoods>(GoodsCenterManager::GoodsCacheKey);
    EXPECT_EQ(saved.lastTime, 20270401);
    EXPECT_THAT(saved.taskData.taskActivities, IsEmpty());
    // The last field is the total of opened boxes, which is not a daily record and survives with
    // its 4.
    EXPECT_THAT(saved.shopData, FieldsAre(0, 0, 0, 0, 0, 0, 0, 0, 4));
    EXPECT_THAT(saved.powreData, FieldsAre(0, 0, 3));
    EXPECT_EQ(saved.achieveData.find(3)->times, 2) << "days logged in";
    EXPECT_TRUE(saved.sevenDaySignData.isCanSign());
    EXPECT_FALSE(ClintStatus::Instance().isAdjustBackTime);

    // A clock set back also changes the day and counts as a rollover, but it must not earn another
    // sign-in.
    WallClock::get().advance(-2 * kDay);
    play(3);
    EXPECT_EQ(rollovers, 2);
    EXPECT_TRUE(ClintStatus::Instance().isAdjustBackTime);
    EXPECT_FALSE(goods().sevenDaySignData.isCanSign());
}

TEST_F(Daily, DoublesAndCooldownsAreRenewedOncePerLaterDay) {
    WallClock::get().simulate(DateTime({2027, 3, 30, 9}), 2 * kHour);
    startGame();
    const std::int64_t firstLaunch = game().curTimespan;
    // The timestamp reads back as the device's own nine o'clock, although TimestampToTime shows
    // times at UTC+8 and the device is set to UTC+2.
    EXPECT_EQ(MyGameMgr::TimestampToTime(firstLaunch).text(), "2027-03-30T09:00:00.000");

    // The same day, the next, that one again, a new month, a clock set back, and that clock put right.
    for (const auto& [seconds, renewed] :
         {std::pair{kHour, false}, {kDay, true}, {kHour, false}, {kDay, true}, {-kDay, false}, {kDay, false}}) {
        useUpTheDoublesAndGrowACooldown();
        WallClock::get().advance(seconds);
        restartGame();
        SCOPED_TRACE(WallClock::get().local().text());
        EXPECT_EQ(saves().load<int>(KeyType::awardtime), renewed ? 3 : 0);
        EXPECT_EQ(game().shopTimesInfo.equipaddtimes, renewed ? -1 : 2);
    }
    EXPECT_EQ(game().curTimespan, firstLaunch);
}

TEST_F(Daily, WithAHostTheDoublesFollowTheServersDayAndWorkWithoutAnAnswer) {
    // Ten o'clock at UTC-5 is 15:00 UTC and 23:00 on the server, so two hours change the server's
    // date but not the device's.
    WallClock::get().simulate(DateTime({2027, 3, 1, 10}), -5 * kHour);
    restartWithHost(0, ScriptedHost::Time::Fail);
    EXPECT_EQ(game().nowTimespan, 0);
    EXPECT_EQ(game().awardtime, 3);
    EXPECT_FALSE(game().GetISNewUser());

    restartWithHost(0);
    EXPECT_EQ(MyGameMgr::TimestampToTime(game().nowTimespan).text(), "2027-03-01T23:00:00.000");
    useUpTheDoublesAndGrowACooldown();
    // The server's day has changed by now, but without an answer the game cannot know it, so the
    // doubles stay used up until the next start.
    restartWithHost(2 * kHour, ScriptedHost::Time::Fail);
    EXPECT_EQ(game().awardtime, 0);
    restartWithHost(0);
    EXPECT_EQ(game().awardtime, 3);
    EXPECT_EQ(game().shopTimesInfo.moneyaddtimes, 2) << "it is still the same day on the device";
}

TEST_F(Daily, AFreeOffersCooldownGrowsUpToItsCap) {
    startGame();
    ShopData& shop = goods().shopData;
    shop.addGoldFreeLookCount();
    WallClock::get().advance(5);
    // The cooldown is 300 seconds plus 60 for each step above zero, at most 600, and 5 have
    // passed: 300 + 3 x 60 - 5 = 475, while ten steps stop at 600 - 5 = 595.
    for (const auto& [addTimes, left] : {std::pair{-1, 295}, {0, 295}, {3, 475}, {10, 595}}) {
        game().shopTimesInfo.moneyaddtimes = addTimes;
        EXPECT_EQ(shop.getGoldFreeCD(), left);
    }
    EXPECT_TRUE(shop.isGoldFreeLookInCD());
    EXPECT_FALSE(shop.isDiamondFreeLookInCD());
    WallClock::get().advance(295);
    EXPECT_FALSE(shop.isGoldFreeLookInCD()) << "that test knows only the base cooldown";

    shop.addDiamondFreeLookCount();
    shop.addDiamondFreeLookCount();
    // The full 300 seconds show that the second look started the cooldown again.
    EXPECT_EQ(shop.getDiamondFreeCD(), 300);
    EXPECT_FALSE(shop.hasDiamondFreeLookCount());
    EXPECT_EQ(shop.getRemainFreeGoldCount(), 2);
}

}  // namespace
