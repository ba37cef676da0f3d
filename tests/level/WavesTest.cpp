/*
 * Plays small fights to check what a kill sets off: the next wave, a boss with his escorts, the
 * camera's turn to a dying boss, the end of the level. A test opens with startFight, which takes
 * the wave list as text, then drives the fight with kill and play and reads the result back
 * through fight(). Announcements, slow motion and the ultimate need played time, so an assertion
 * belongs to the exact moment at which it stands, and moving a play call changes what is tested.
 */
#include "level/LevelTest.h"
#include "level/director/FightCamera.h"

using namespace engine;

namespace {

class WavesTest : public LevelTest {
protected:
    static bool isBossHere() {
        return std::ranges::any_of(fight().monsters(), [](const ArmyItem* monster) { return monster->isBoss; });
    }
    static void chargeUltimate() {
        for (int hit = 0; hit < 100; ++hit)
            fight().AddSkillEnergy(0);
    }
};

TEST_F(WavesTest, EveryKillThatLeavesTwoOrFewerStartsAWave) {
    // The waves hold 5, 2 and 1 monsters, 8 in all. Two kills leave 3 and call nothing; the third
    // leaves 2 and brings 2 more; two further kills leave 2 again and bring the last one.
    startFight({"2|3|1,0"});
    kill(2);
    EXPECT_EQ(monsterCount(), 3);
    kill();
    EXPECT_EQ(monsterCount(), 2 + 2);
    kill(2);
    EXPECT_EQ(monsterCount(), 2 + 1);
    EXPECT_EQ(fight().waves.curLiveMonsCt(), 3);

    kill(2);
    EXPECT_FALSE(fight().isGoSettle);
    kill();
    EXPECT_TRUE(fight().isGoSettle);
    EXPECT_EQ(fight().curKillMonsCt, 8);
}

TEST_F(WavesTest, KillsDuringAnAnnouncementNeitherEndTheLevelNorAnnounceAnotherBoss) {
    startFight({"2|4|4,0"});
    // The third kill leaves two monsters and so announces the boss; the other two fall while the
    // announcement runs. The field is then empty, yet the level must not settle, because a boss is
    // still due.
    kill(5);
    EXPECT_FALSE(fight().isGoSettle);
    EXPECT_THAT(sounds(), testing::Contains("boss_roar"));
    play(5);
    ASSERT_EQ(monsterCount(), 1);
    EXPECT_TRUE(isBossHere());

    kill();
    play(5);
    ASSERT_EQ(monsterCount(), 1) << "the second boss comes after the first";
    EXPECT_FALSE(isShown("FinishPanel"));
    kill();
    EXPECT_TRUE(playUntil([] { return isShown("FinishPanel"); }));
}

TEST_F(WavesTest, MonstersBeyondThePoolAreSkippedAndTheLevelStillEnds) {
    startFight({"6,0"});
    EXPECT_EQ(monsterCount(), 10);
    kill(10);
    EXPECT_TRUE(fight().isGoSettle);
    EXPECT_EQ(fight().waves.curLiveMonsCt(), 0);
}

TEST_F(WavesTest, EscortsComeInTurnUntilTheBossTakesThemWithHim) {
    startFight({"4,3|1"});
    const float interval = LevelManger::GetCommonCfgVal(CommonId::BossFlowSeconds);
    // By the first interval the boss has two escorts, and the next two intervals add one each: the
    // third does not start over with two.
    for (const int expected : {1 + 2, 1 + 2 + 1, 1 + 2 + 1 + 1}) {
        play(interval);
        EXPECT_EQ(monsterCount(), expected);
        EXPECT_EQ(fight().waves.curLiveMonsCt(), expected);
    }
    kill();
    EXPECT_EQ(monsterCount(), 0);
    play(2 * interval);
    EXPECT_EQ(monsterCount(), 0);
    EXPECT_EQ(GameTime::get().scale(), 1);
}

TEST_F(WavesTest, TheCameraLeavesTheHeroForABossesDeathAndComesBack) {
    startFight({"4|1,0"});
    const FightCamera& camera = fight().camera();
    const auto offHero = [&] { return camera.node().position() - camera.CalCmePosByPlayer(); };
    frames(2);
    kill();
    play(0.6);
    expectNear(offHero(), {0, -6, 20});
    ASSERT_TRUE(playUntil([] { return !fight().isSlowCme; }));
    // Moving the hero tells a camera that follows him again from one that merely went back to its
    // old place.
    hero().node().setPosition(hero().position() + Vec3(3, 0, 0));
    frames(2);
    expectNear(offHero(), kZero);
}

TEST_F(WavesTest, ABossesBodyComesBackAsAnOrdinaryMonster) {
    startFight({"2,0"});
    fight().waves.CurWaveMonsterSpawns(ArmyItem::Rank::Boss, 1);
    const Ref<ArmyItem> body = fight().armyItems.back();
    ASSERT_TRUE(body->isBoss);
    body->KillSelf();
    ASSERT_TRUE(playUntil([&] { return !body->active(); }));

    // The pool hands the same object out again, so its boss flag has to be cleared on reuse.
    fight().waves.CurWaveMonsterSpawns(ArmyItem::Rank::Normal, 1);
    EXPECT_EQ(fight().armyItems.back(), body);
    EXPECT_FALSE(isBossHere());
}

TEST_F(WavesTest, TheUltimateSpendsTheMeterShieldsTheHeroAndHoldsTheNextWave) {
    startFight({"1|3,0"});
    chargeUltimate();
    fight().OnSkillBtnClick();
    EXPECT_EQ(fight().ultimate.curSklVal(), 0);
    EXPECT_TRUE(isShown("bkBg/CloseUpView") && isShown("upCamera"));
    fight().SetGamePauseState(true);
    EXPECT_FALSE(isShown("upCamera")) << "it would draw over the pause panel";
    fight().SetGamePauseState(false);
    EXPECT_TRUE(isShown("upCamera"));

    // The held wave arrives between 4.8 and 5.2 seconds after the click; the shield outlasts it
    // and ends by 5.7.
    play(4.8);
    EXPECT_EQ(monsterCount(), 0);
    EXPECT_EQ(fight().ultimate.curSklVal(), 0) << "its own hits charge nothing";
    play(0.4);
    EXPECT_EQ(monsterCount(), 2);
    EXPECT_FALSE(isShown("bkBg") || isShown("upCamera"));
    EXPECT_TRUE(hero().isInvinc());
    play(0.5);
    EXPECT_FALSE(hero().isInvinc());
}

TEST_F(WavesTest, TheUltimateIsRefusedInARollAndKeepsItsEnergy) {
    startFight({"1,0"});
    chargeUltimate();
    const float full = fight().ultimate.curSklVal();
    fight().OnPlayerPrint();
    fight().OnSkillBtnClick();
    EXPECT_FALSE(hero().isCriing());
    EXPECT_EQ(fight().ultimate.curSklVal(), full);
}

}  // namespace
