/*
 * Drives the fight's on-screen display through kills, taps and played time, then reads back the
 * combo, the enemy count, the flying labels and the button hidden behind the pause title.
 */
#include "level/PanelTest.h"
#include "level/hud/FightPanel_UICtrl.h"

namespace {

using HudTest = PanelTest;

TEST_F(HudTest, TheComboEndsAfterTenSecondsWithoutAKillPausesAside) {
    startFight({"2,0"});
    kill(2);
    play(5);
    tap("StopBtn");
    play(30);
    tap("ContinueBtn");
    play(5);
    // Five seconds before the pause and five after it count, the 30 in between do not, so the
    // combo still stands.
    EXPECT_EQ(textOf("DoubleHit/Text"), "2");
    play(1.5);
    EXPECT_EQ(textOf("DoubleHit/Text"), "0");
}

TEST_F(HudTest, ABossCountsFromHisAnnouncement) {
    startFight({"1|4,0"});
    kill();
    // Nobody stands on the field yet, but the boss of wave 4 is already in the number.
    ASSERT_EQ(monsterCount(), 0);
    EXPECT_EQ(textOf("EnemyNum"), "1");
}

TEST_F(HudTest, ALabelThatIsCutShortLeavesAndNeverCallsBack) {
    startFight({"1,0"});
    std::string landed;
    FightPanel_UICtrl::instance->FlyLevelLabel(12, [&] { landed += "level"; });
    play(0.4);
    EXPECT_EQ(textOf("CustomsNum/Text"), "第十二关");
    FightPanel_UICtrl::instance->FlyBossComeLabel([&] { landed += "boss"; });
    EXPECT_FALSE(isShown("CustomsNum"));
    play(1);
    EXPECT_EQ(landed, "boss");
}

TEST_F(HudTest, FiveQuickTapsOnThePauseTitleShowTheDevelopersButton) {
    startFight({"1,0"});
    tap("StopBtn");
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(isShown("testBtn"));
        tap("TitleBg");
    }
    EXPECT_TRUE(game().debugLogSwitch);
    EXPECT_TRUE(isShown("testBtn"));
}

}  // namespace
