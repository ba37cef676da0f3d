/*
 * Plays skill picks through the real panel: taking a card, answering the offer of an extra level,
 * refreshing, and activating a combination. startWithPool() narrows the offer so that the outcome
 * is known. choose() opens a pick and taps one card; pick() also declines the extra level and lets
 * the panel close. The results are read from the hero's buffs, the fight's pause state and the
 * pause panel.
 */
#include "level/PanelTest.h"
#include "level/skills/Ability.h"
#include "level/skills/RandomSkillList.h"

using namespace testing;

namespace {

class SkillPickTest : public PanelTest {
protected:
    /// Starts a fight in which only these fire skills are on offer.
    void startWithPool(const std::vector<int>& skillIds) {
        // The table has three header lines, and the middle one names the columns. It is written
        // before the fight starts, so that the first pick already draws from it.
        std::string table = "\nid,skillid,str,type,priority\n-\n";
        for (const int id : skillIds)
            table += fmt::format("{0},{0},{1},1,1\n", id, CfgAbility::byId(id).name);
        content.write("GameConfig/CfgAbilityRandom.csv", "-" + table);
        startFight({"1,0"});
    }

    /// Opens a pick and takes that skill's card.
    void choose(int skillId) {
        fight().SelectBuffDeal();
        // Cards are found by the skill's name, since their places depend on the draw. The return
        // leaves the loop as soon as one is tapped.
        for (const engine::Node& card : shown("SkillTypes").children())
            if (card.active() && card.at<engine::Text>("SkillName").text() == CfgAbility::byId(skillId).name)
                return tap("SkillTypes/" + card.name);
        // FAIL() returns from this function only; the caller carries on.
        FAIL() << skillId << " is not on offer";
    }

    void pick(int skillId) {
        choose(skillId);
        if (isShown("AbandonBtn"))
            tap("AbandonBtn");
        play(0.6);
    }
};

TEST_F(SkillPickTest, TheThirdSkillOfAnElementGrantsItsCombinationOnce) {
    startWithPool({1100, 1400, 1600});
    pick(1100);
    pick(1400);
    EXPECT_FALSE(fight().isPaused);
    pick(1600);
    // The third fire skill keeps the fight paused until its combination is activated. After the
    // second one the fight simply went on.
    EXPECT_TRUE(fight().isPaused);
    EXPECT_EQ(textOf("ActivateSkillText"), "激活火系属性");
    EXPECT_THAT(sounds(), Contains("skill_pick"));
    EXPECT_THAT(sounds(), Contains("element_fire"));
    tap("ActivateBtn");

    // This raises a skill already owned. Fire still counts three skills, so no second combination
    // is granted and the fourth pip stays dark.
    pick(1100);
    EXPECT_FALSE(isShown("RandomSkillPanel"));
    EXPECT_FALSE(fight().isPaused);
    EXPECT_THAT(RandomSkillList::instance->combid, ElementsAre(1450));
    // Four picks leave three buffs, because a new level replaces the buff of the old one. 200 is
    // that of skill 1400 at level 1.
    EXPECT_THAT(hero().buffList, ElementsAre(200, 500, 2));
    EXPECT_TRUE(isShown("FireBg/Scroll View/Viewport/Content/Pip3"));
    EXPECT_FALSE(isShown("FireBg/Scroll View/Viewport/Content/Pip4"));

    tap("StopBtn");
    EXPECT_EQ(textOf("FireBtn/Count"), "× 3");
    EXPECT_THAT(textOf("Set3/Bonus"), HasSubstr("烈焰斩"));
    EXPECT_EQ(textOf("Set6/Bonus"), "未获得");
    // The set of six has not been earned and a tap on its first tile opens nothing, whereas the
    // third tile of the set of three opens the skill's details.
    tap("Set6/Tiles/SkillBg_1");
    EXPECT_FALSE(isShown("SkillInfoPanel"));
    tap("Set3/Tiles/SkillBg_3");
    EXPECT_EQ(textOf("SkillInfoPanel/Frame/SkillName"), "烈焰斩 Lv.2");
    tap("SkillInfoPanel/Frame/CloseBtn");
    tap("IceBtn");
    EXPECT_EQ(textOf("Set3/Tiles/SkillBg_3/SkillClass"), "未获得");
}

TEST_F(SkillPickTest, UpgradesStopAtTheTopLevelAndThenThePickClosesItself) {
    startWithPool({1400});
    int level = 0, upgrades = 0;
    while (level < Ability::kTopLevel) {
        choose(1400);
        ++level;
        // The extra level is not offered on each pick, so a round adds one level or two. The buff
        // must match either way: 199 + level.
        if (isShown("UpBtn")) {
            tap("UpBtn");
            ++level, ++upgrades;
        }
        play(0.6);
        ASSERT_THAT(hero().buffList, ElementsAre(199 + level));
    }
    EXPECT_GT(upgrades, 0);
    // Nothing is left to draw, so opening a pick must close it again and let the fight go on.
    fight().SelectBuffDeal();
    EXPECT_FALSE(isShown("RandomSkillPanel"));
    EXPECT_FALSE(fight().isPaused);
}

TEST_F(SkillPickTest, IgnoresItsButtonsUntilARefreshHasRedrawnTheCards) {
    startFight({"1,0"});
    fight().SelectBuffDeal();
    tap("ChangeBtn");
    tap("ChangeBtn");
    tap("SkillTypes/SkillBg_1");
    play(0.6);
    // Two taps used up one refresh. That the button can still be read shows that the early tap on
    // a card took nothing.
    EXPECT_EQ(textOf("ChangeBtn/Left"), "剩余1次");
    tap("SkillTypes/SkillBg_1");
    EXPECT_FALSE(isShown("ChooseSkillBg"));
}

TEST_F(SkillPickTest, TheTutorialPointsAtACardAndOffersNoVideo) {
    startWithPool({1400});
    game().guidecode = 3;
    fight().SelectBuffDeal();
    EXPECT_TRUE(isShown("LightBg/Finger"));
    EXPECT_FALSE(isShown("ChangeBtn"));
    // Stops one short of the top level, so there is still a level to gain when each card is
    // chosen.
    for (int level = 1; level < Ability::kTopLevel; ++level) {
        choose(1400);
        EXPECT_EQ(textOf("RedBg/Text"), "获得技能");
        play(0.6);
    }
}

}  // namespace
