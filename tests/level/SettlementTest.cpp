/*
 * Checks how a finished run is paid out, and how the offer to revive gives way to a win or clears
 * the pause panels. settle() fixes the reward row and the drops, notes the holdings and opens the
 * finish panel. gainsAfterLeaving() then closes the panel and restarts the game, so the gains are
 * read from what was saved and not from what was in memory.
 */
#include "core/ui/UIManager.h"
#include "level/PanelTest.h"
#include "level/panels/FinishPanel_UICtrl.h"

using namespace testing;

namespace {

class SettlementTest : public PanelTest {
protected:
    /// A win pays 1000 gold, 8 scrolls and 30 books; 120 gold, 2 ring scrolls and `pieces` have dropped.
    /// `rewards` are the chapter's coins, scrolls and books.
    void settle(bool won, int pieces = 1, std::string_view rewards = "1000,8,30") {
        // Equipment times and the chances and amounts of drops are 0, so a kill adds nothing to
        // the loot set by hand below.
        writeRewards(fmt::format("{},1,0,0,0,0,0,0,0,0", rewards));
        startFight({"1,0"});
        LevelAwardDown& loot = LevelAwardDown::Instance();
        loot.moneycount = 120;
        loot.scrolllist.add(ItemId::RingScroll, 2);
        loot.equipDatas.assign(size_t(pieces), &CfgEquipments::byId(48));
        before = holdings();
        // The outcome is set before another frame runs, and the wait below ends once the panel
        // offers to close.
        UIManager::Show<FinishPanel_UICtrl>().iswin = won;
        ASSERT_TRUE(playUntil([] { return isShown("CloseText"); }));
    }

    /// Gold, books, hat scrolls, ring scrolls, pieces.
    static std::vector<int> holdings() {
        return {goods().countOf(ItemId::Gold), goods().countOf(ItemId::TalentBook), goods().countOf(ItemId::HatScroll),
                goods().countOf(ItemId::RingScroll), int(goods().GetEquips(48).size())};
    }
    /// Leaves, and tells what a restarted game finds to have been added.
    std::vector<int> gainsAfterLeaving() {
        tap("FinishPanel/CloseBtn");
        restartGame();
        std::vector<int> gains = holdings();
        std::ranges::transform(gains, before, gains.begin(), std::minus());
        return gains;
    }

    std::vector<int> before;
};

TEST_F(SettlementTest, AWinAddsTheChaptersRewardToTheDrops) {
    settle(true);
    EXPECT_EQ(holdings(), before);
    // 1000 + 120 gold and 30 books. Of the 8 scrolls, 2 are for hats and 1 is for rings, which
    // joins the 2 ring scrolls that dropped.
    EXPECT_THAT(gainsAfterLeaving(), ElementsAre(1120, 30, 2, 3, 1));
    EXPECT_EQ(game().presentchapter, 1);
}

TEST_F(SettlementTest, ADefeatPaysOnlyTheDrops) {
    settle(false);
    EXPECT_THAT(gainsAfterLeaving(), ElementsAre(120, 0, 0, 2, 1));
    EXPECT_EQ(game().presentchapter, 0);
}

TEST_F(SettlementTest, ADoubleNeedsATurnAndEnergyAndPaysEverythingTwice) {
    saves().save(KeyType::presentchapter, 3);
    settle(true, 8);
    EXPECT_EQ(shown("FinishBg/Scroll View/Viewport").rect().size().y, 675);
    EXPECT_EQ(shown("FinishBg/Scroll View/Viewport/Content").rect().size().y, 900);
    // No turn left, then one energy too few, then just enough. The check at the top of the loop
    // also shows that the refused taps before it paid nothing.
    for (const auto& [turns, energy] : {std::pair(0, 5), std::pair(1, 4), std::pair(1, 5)}) {
        EXPECT_EQ(holdings(), before);
        game().awardtime = turns;
        game().userItemInfo.userpower = energy;
        tap("DoubleBtn");
    }
    EXPECT_EQ(textOf("awardmoney/Text"), "2240");
    // Twice 1120 gold, 30 books, 2 hat scrolls, 3 ring scrolls and 8 pieces. The one accepted tap
    // costs one turn and 5 energy.
    EXPECT_THAT(gainsAfterLeaving(), ElementsAre(2240, 60, 4, 6, 16));
    EXPECT_EQ(game().userItemInfo.userpower, 0);
    EXPECT_EQ(game().awardtime, 0);
    EXPECT_EQ(game().presentchapter, 3);
}

TEST_F(SettlementTest, RewardsBeyondAnIntFillThePurseAndTheBagToTheTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // Doubled, the gold is 2 * (2,000,000,000 + 120) = 4,000,000,240, past the int limit of
    // 2,147,483,647. Label, purse and bag must stop at that limit and not wrap round.
    settle(true, 1, "2000000000,8,2000000000");
    game().userItemInfo.usermoney = 60000;
    game().awardtime = 1;
    game().userItemInfo.userpower = 5;
    tap("DoubleBtn");
    EXPECT_EQ(textOf("awardmoney/Text"), std::to_string(kTop));
    tap("FinishPanel/CloseBtn");
    restartGame();
    EXPECT_EQ(goods().countOf(ItemId::Gold), kTop);
    EXPECT_EQ(goods().countOf(ItemId::TalentBook), kTop);
}

using ReviveTest = PanelTest;

TEST_F(ReviveTest, ANewPlayerGetsNoVideoAndTheOfferIsWithdrawnIfTheRunIsWonMeanwhile) {
    startFight({"1,0"});
    killHero();
    ASSERT_TRUE(playUntil([] { return isShown("ResurPanel"); }));
    frames();
    EXPECT_FALSE(isShown("FreeResurBtn"));
    // The offer is still open when the last monster falls, so the win itself has to take it down.
    kill();
    ASSERT_TRUE(playUntil([] { return isShown("CloseText"); }));
    EXPECT_FALSE(isShown("ResurPanel"));
    EXPECT_TRUE(FinishPanel_UICtrl::instance->iswin);
}

TEST_F(ReviveTest, TheFightDoesNotGoOnBehindThePausePanel) {
    // With a chapter already won the free revive is offered; the test above, without one, finds no
    // such button.
    saves().save(KeyType::presentchapter, 1);
    startFight({"1,0"});
    tap("StopBtn");
    tap("ReturnBtn");
    killHero();
    ASSERT_TRUE(playUntil([] { return isShown("ResurPanel"); }));
    tap("FreeResurBtn");
    // Reviving must leave a living hero, a running fight and neither of the pause panels on top of
    // it.
    EXPECT_FALSE(hero().isDead || fight().isPaused);
    EXPECT_FALSE(isShown("StopPanel") || isShown("Stop_2Panel"));
}

}  // namespace
