/*
 * Follows the hero from level to level: the walk out, the jump, the scenery around him and the
 * progress saved on the way. Killing the one monkey of a level wins it and sets off the walk to
 * the next, or the finish panel after the last. Several tests disturb that chain at a chosen
 * moment, with an attack, an ultimate or the hero's fall, and check that no level is skipped, lost
 * or won wrongly. The waits go through playUntil(), which also clears the skill picks away.
 */
#include "host/ScriptedHost.h"
#include "level/LevelTest.h"
#include "level/MapMgr.h"
#include "level/panels/FinishPanel_UICtrl.h"
#include "profile/DataManage.h"

using namespace engine;

namespace {

class TravelTest : public LevelTest {
protected:
    static constexpr const char* kOneMonkey = "1,0";

    static int savedLevel() { return DataManage::Instance().GetCurChapterLevel(1); }
    bool arrivesIn(int level) {
        return playUntil([=] { return hasArrivedIn(level); });
    }
    // Leaves the offer to revive unanswered until it gives way to the finish panel. A failed wait
    // ends only this helper, not the test that called it.
    void giveUp() {
        ASSERT_TRUE(playUntil([] { return isShown("ResurPanel"); }));
        ASSERT_TRUE(playUntil([] { return isShown("FinishPanel"); }));
    }
};

TEST_F(TravelTest, WalksAndJumpsThroughAChapterWithItsSceneryAroundHim) {
    startFight(std::vector<std::string>(5, kOneMonkey));
    const MapMgr& map = *MapMgr::instance;
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(arrivesIn(level));
        // A level is saved when it is won, not when it is entered: on arrival in level 3 the
        // profile says 2.
        EXPECT_EQ(savedLevel(), level - 1);
        EXPECT_EQ(hero().position().y, map.GetCurLvHeight(level));
        EXPECT_TRUE(map.GetCurLevBorders().active());
        // The door leads on to the next level, so the fifth and last has none.
        EXPECT_EQ(isShown("doorEff(Clone)"), level < 5);
        for (int other = 1; other <= 5; ++other)
            EXPECT_EQ(map.CurMapListContains(other), std::abs(other - level) <= 1) << other;
        kill();
    }
    EXPECT_TRUE(playUntil([] { return isShown("FinishPanel"); }));
    EXPECT_EQ(savedLevel(), 5);
}

TEST_F(TravelTest, ReplayingAChapterKeepsTheHigherProgress) {
    startFight({kOneMonkey, kOneMonkey});
    // Puts the profile ahead of the run. Winning level 1 would store 1, and the higher 2 must
    // survive that.
    DataManage::Instance().SetCurChapterLevel(1, 2);
    kill();
    ASSERT_TRUE(arrivesIn(2));
    EXPECT_EQ(savedLevel(), 2);
}

TEST_F(TravelTest, AnAttackThatEndsDuringTheWalkInSkipsNoLevel) {
    startFight({kOneMonkey, kOneMonkey, kOneMonkey});
    kill();
    ASSERT_TRUE(playUntil([] { return fight().curLevel == 2; }));
    // The level number has already moved to 2 but the hero is still walking in. A second call now
    // must not start another move, and the ten seconds below give one time to show.
    fight().ResumeGoNextPlace();
    EXPECT_TRUE(arrivesIn(2));
    play(10);
    EXPECT_EQ(fight().curLevel, 2);
}

TEST_F(TravelTest, TheWalkOutWaitsForTheUltimate) {
    startFight({kOneMonkey, kOneMonkey});
    kill();
    // Started right after the kill, before the walk out begins. He must stand still for 4.5
    // seconds and then leave on his own.
    fight().OnSkillBtnClick();
    const Vec3 place = hero().position();
    play(4.5);
    expectNear(hero().position(), place);
    EXPECT_TRUE(arrivesIn(2));
}

TEST_F(TravelTest, TheWalkOutWaitsForTheRevive) {
    startFight({kOneMonkey, kOneMonkey});
    killHero();
    // The level is won while the hero lies dead. As it is not the last one, the run does not end,
    // and the walk waits for him.
    kill();
    play(4);
    ASSERT_TRUE(isShown("ResurPanel"));
    scene().find("ResurPanel")->hide();
    hero().Revive();
    EXPECT_TRUE(arrivesIn(2));
}

TEST_F(TravelTest, AHeroWhoFallsOnTheWalkOutGoesOnOnceRevived) {
    startFight({kOneMonkey, kOneMonkey});
    kill();
    ASSERT_TRUE(playUntil([] { return fight().isGoNexting; }));
    killHero();
    ASSERT_TRUE(playUntil([] { return isShown("ResurPanel"); }));
    // Hides the panel and revives him directly, without its buttons, so the walk has to resume
    // from Revive() alone.
    scene().find("ResurPanel")->hide();
    hero().Revive();
    EXPECT_TRUE(arrivesIn(2));
}

TEST_F(TravelTest, AWinJustAfterTheHeroFallsDropsThePendingReviveOffer) {
    startFight({kOneMonkey});
    killHero();
    // Two seconds after the fall the offer is still pending. The win has to cancel it, and the
    // wait below runs its full ten seconds to show that it never comes up.
    play(2);
    kill();
    EXPECT_FALSE(playUntil([] { return isShown("ResurPanel"); }, 10));
    EXPECT_TRUE(FinishPanel_UICtrl::instance->iswin);
}

TEST_F(TravelTest, AKillAfterTheDefeatWinsNothing) {
    startFight({kOneMonkey});
    killHero();
    giveUp();
    // The finish panel already shows a defeat, so the last monster's death must change neither the
    // result nor the saved level.
    kill();
    play(10);
    EXPECT_FALSE(FinishPanel_UICtrl::instance->iswin);
    EXPECT_EQ(savedLevel(), 0);
}

TEST_F(TravelTest, ReportsEachLevelEnteredAndWon) {
    const ScriptedHost& host = ScriptedHost::connect();
    startFight({kOneMonkey, kOneMonkey}, kWithHost);
    kill();
    ASSERT_TRUE(arrivesIn(2));
    std::vector<std::string> reports = host.calls("onEvent");
    // Keeps the chapter reports and drops any other event. In "EnterC0102" the digits are chapter
    // 01 and level 02, which has no finish report because it is not won here.
    std::erase_if(reports, [](const std::string& call) { return call.find("Chapter") == call.npos; });
    EXPECT_THAT(reports, testing::ElementsAre(R"(onEvent("EnterChapter", "EnterC0101"))",
                                              R"(onEvent("FinishChapter", "FinC0101"))",
                                              R"(onEvent("EnterChapter", "EnterC0102"))"));
}

TEST_F(TravelTest, TheEquipmentAllowanceIsBuiltOnceAndThenKept) {
    startFight({kOneMonkey});
    ASSERT_EQ(fight().equipMentInfos.size(), CfgLevelReward::rows().size());
    EXPECT_EQ(fight().equipMentInfos[0].times, CfgLevelReward::rows()[0].equipment_times);
    // Uses up the allowance, saves it and enters again. If it were rebuilt from the table, the
    // count would be back at equipment_times.
    fight().equipMentInfos[0].times = 0;
    fight().SaveEquiptimes();
    enterFight();
    EXPECT_EQ(fight().equipMentInfos[0].times, 0);
}

}  // namespace
