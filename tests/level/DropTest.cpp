/*
 * Checks what fallen monsters yield: the rolls and their running totals, the caps on equipment,
 * and the pick-ups that lie about until they are called to the hero. A test writes the chapter's
 * reward row before it starts the fight, then rolls through loot() or spawns pick-ups through
 * drops(). In that row a "|" parts the values for the kinds of monster, so "5|7" is 5 for kind 0
 * and 7 for kind 1.
 */
#include "level/PanelTest.h"
#include "level/drops/DropFlyHelp.h"
#include "level/drops/LevelAwardDown.h"
#include "level/hud/FightPanel_UICtrl.h"

using namespace testing;

namespace {

class DropTest : public PanelTest {
protected:
    static LevelAwardDown& loot() { return LevelAwardDown::Instance(); }
    static DropFlyHelp& drops() { return DropFlyHelp::Instance(); }
    static int pickUpsInSight() {
        return int(std::ranges::count_if(fight().node().children(), [](const engine::Node& node) {
            return node.active() && node.find("trail") && node.find("shadow");
        }));
    }
};

TEST_F(DropTest, RollsByKindOfMonsterAndKeepsTheTotals) {
    // Kind 0 has only a 0.25 chance of 1 book. Kind 1 is sure of 7 coins, 3 scrolls and 4 books.
    // Neither can get equipment.
    writeRewards("0,0,0,1,9,0|0,0|1,0|1,0.25|1,5|7,1|3,1|4");
    startFight({"1,0"});
    const KillLoot elite = loot().EnemyDrop(1, 1);
    EXPECT_EQ(elite.coins, 7);
    EXPECT_EQ(elite.books, 4);
    for (const auto& kind : loot().scrolllist.entries())
        EXPECT_THAT(ItemId::kScrolls, Contains(kind.itemId));
    EXPECT_EQ(loot().scrolllist.total(), 3);

    for (int i = 0; i < 1000; ++i) {
        loot().EnemyDrop(1, 0);
        loot().EnemyDrop(1, 2);  // no such column
        loot().EnemyDrop(9, 1);  // no such chapter
    }
    EXPECT_EQ(loot().moneycount, 7);
    // The elite's 4 books and 1000 rolls at 0.25 make about 254. The standard deviation is about
    // 13.7, so 45 leaves over three of them.
    EXPECT_NEAR(loot().bookcount, 4 + 250, 45);
    EXPECT_THAT(loot().equipDatas, IsEmpty());
}

TEST_F(DropTest, EquipmentIsCappedForTheRunAndForTheProfilesLifetime) {
    writeRewards("0,0,0,1,2,1,0,0,0,0,0,0");
    saves().save("equipMentInfoskey", std::vector<EquipMentInfo>{{1, 3}});
    startFight({"1,0"});
    // The row allows 2 pieces a run and the profile has 3 left: the first run takes 2, the second
    // the last one, the third none.
    for (const size_t expected : {2, 1, 0}) {
        loot().InitAward();
        enterFight();
        for (int i = 0; i < 5; ++i)
            loot().EnemyDrop(1, 0);
        EXPECT_EQ(loot().equipDatas.size(), expected);
    }
}

TEST_F(DropTest, PickUpsLieUntilTheyAreCalledAndAllReachAStandingHero) {
    writeRewards("0,0,0,1,2,1,1,1,1,30,2,1");
    startFight({"1,0"});
    fight().SetGamePauseState(true);
    for (int i = 0; i < 10; ++i)
        drops().DropItemDeal(1, 0, hero().position() + engine::Vec3(0.37f * float(i), 0, 9));
    play(2);
    // The 2 pieces that the run allows, and at least 4 other pick-ups from each of the ten drops.
    EXPECT_GE(pickUpsInSight(), 2 + 10 * 4);
    EXPECT_EQ(textOf("MoneyNum"), "0");

    drops().FlyAllItemToHero();
    play(1);
    EXPECT_EQ(pickUpsInSight(), 0);
    EXPECT_FALSE(drops().isFlyCoin);
    EXPECT_EQ(shown("gainTipGp").childCount(), 1 + 2);
    play(2);
    EXPECT_EQ(textOf("MoneyNum"), "300");
    EXPECT_EQ(shown("gainTipGp").childCount(), 1);
}

TEST_F(DropTest, CoinsLeftOnTheGroundDoNotCountInTheNextFight) {
    writeRewards("0,0,0,1,0,0,1,0,0,30,0,0");
    startFight({"1,0"});
    drops().DropItemDeal(1, 0, hero().position());
    // Reloading the scene must discard the first 30 coins. If they survived, the flight below
    // would bring in 60.
    enterFight();
    drops().DropItemDeal(1, 0, hero().position());
    drops().FlyAllItemToHero();
    play(2);
    EXPECT_EQ(FightPanel_UICtrl::instance->moneycount, 30);
}

}  // namespace
