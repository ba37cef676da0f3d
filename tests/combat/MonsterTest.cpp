/*
 * Checks the monsters' side of a fight: damage and flinching, life, skill slots, death and reuse,
 * their distance from the hero, and the ring of places around him from which they attack. Monsters
 * come from dummy() and make no moves of their own, so the tests call their methods directly and
 * use play() or frames() where time has to pass. Expected numbers are mostly worked out from the
 * monster's own table row, so they follow when that row is retuned.
 */
#include <set>

#include "CombatTest.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "profile/KeyType.h"

using namespace engine;

namespace {

using MonsterTest = CombatTest;

// Takes the id from the table, which must have a row of that rank, as the result is dereferenced
// unchecked.
int firstOfRank(ArmyItem::Rank rank) {
    return CfgMonsters::find(&CfgMonsters::unit_type, int(rank))->id;
}

TEST_F(MonsterTest, OnlyAnOrdinaryMonsterFlinchesAndDamageIsTruncated) {
    ArmyItem& monkey = dummy({0, 0, 10});
    ArmyItem& elite = dummy({0, 0, -10}, 1, firstOfRank(ArmyItem::Rank::Elite));
    for (ArmyItem* monster : {&monkey, &elite})
        monster->OnAttack({.amount = -12.7f});
    play(0.5);
    // 12.7 is cut to 12, not rounded to 13. The blow also pushes the ordinary monster 1.5 away
    // from the hero and sets its attack interval to half its rate, while the elite stays put.
    EXPECT_EQ(lostHp(monkey), 12);
    expectNear(monkey.position(), {0, 0, 11.5f});
    expectNear(elite.position(), {0, 0, -10});
    EXPECT_FLOAT_EQ(monkey.atkIntvAcc, CfgMonsters::byId(kMonkey).att_rate / 2);
}

TEST_F(MonsterTest, ItsLifeComesFromItsRowAndTheLevelAndItsReadySkillsAreDrawnEvenly) {
    const ArmyItem& monster = dummy({0, 0, 10}, 1.5f);
    EXPECT_FLOAT_EQ(monster.GetMaxHp(), 1.5f * float(CfgMonsters::byId(kMonkey).life));
    EXPECT_EQ(monster.GetCurHp(), int(monster.GetMaxHp()));

    SkillSlots slots;
    const int first = slots.add(2), second = slots.add(3);
    // An index that names no slot counts as cooling, so no caller can take it for a ready skill.
    EXPECT_TRUE(slots.IsSkillInCool(-1) && slots.IsSkillInCool(2));
    std::array<int, 2> drawn{};
    for (int i = 0; i < 1000; ++i)
        ++drawn.at(size_t(slots.GetAvailableSkillIdx()));
    // An even draw gives 500 with a standard deviation of about 16, so 60 leaves ample room for
    // chance.
    EXPECT_NEAR(drawn[0], 500, 60);
    slots.ResetSkillCd(first);
    slots.ResetSkillCd(second);
    EXPECT_EQ(slots.GetAvailableSkillIdx(), SkillSlots::kNone);
}

TEST_F(MonsterTest, ALifeBeyondAnIntIsHeldAtItsTopAndStillTakesEveryHit) {
    constexpr int kTop = std::numeric_limits<int>::max();
    const int life = CfgMonsters::byId(kMonkey).life;
    const struct {
        float lifeUp;
        // The first product has to fit an int and the second must not, which holds as long as the
        // row's life lies between 215 and 1073.
        int held;
    } cases[] = {{2'000'000.f, 2'000'000 * life}, {1e7f, kTop}, {1e30f, kTop}};
    for (const auto& [lifeUp, held] : cases) {
        ArmyItem& monster = dummy({0, 0, 10}, lifeUp);
        EXPECT_EQ(monster.GetCurHp(), held) << lifeUp;
        monster.OnAttack({.amount = -12.7f});
        // Near the top of an int a float moves in steps of 128, so a life counted in floats would
        // lose a hit of 12 altogether.
        EXPECT_EQ(monster.GetCurHp(), held - 12) << lifeUp;
        EXPECT_FALSE(monster.isDead);
        EXPECT_EQ(lostHp(monster), 12);
    }

    // Saved before the hero is made, as he takes his life from the profile. The star bonus of 1
    // would double a life that is already at the top.
    saves().save(KeyType::roleAttr, RoleAttr{.attack = 100, .life = kTop, .att_up = 0, .life_up = 1});
    auto& strong = instantiate(*ResManager::LoadCharactorPfb("tufka"), &arena->node()).require<TufkaItem>();
    arena->giveBar(strong, false);
    EXPECT_EQ(strong.GetCurHp(), kTop) << "the hero's life, doubled by his stars";
}

TEST_F(MonsterTest, ABossDiesInSlowMotionAndComesBackAsAnOrdinaryMonster) {
    ArmyItem& monster = dummy({0, 0, 10}, 1, firstOfRank(ArmyItem::Rank::Boss));
    monster.isAtking = true;
    monster.node().require<Collider>().setEnabled(false);  // as when the hero rolls through it
    monster.KillSelf();
    // A second death in a row must not count as another kill.
    monster.KillSelf();
    EXPECT_EQ(arena->kills, 1);
    EXPECT_TRUE(arena->isSlowCme && GameTime::get().scale() == 0.3f);
    play(3);
    EXPECT_TRUE(!arena->isSlowCme && GameTime::get().scale() == 1 && !monster.node().active());

    // Showing the node again is how a monster is reused, so everything that its last life left
    // behind has to be cleared here, the disabled collider included.
    monster.node().show();
    EXPECT_FALSE(monster.isDead || monster.isBoss || monster.isAtking);
    EXPECT_TRUE(monster.node().require<Collider>().enabled());
}

TEST_F(MonsterTest, ADeadMonsterLetsGoOfItsBarWhileItsNumbersFinish) {
    ArmyItem& monster = dummy({5, 0, 10}, 1);
    play(0.2);
    Node& bar = *monster.GetHpItem();
    monster.KillSelf();
    // Moved by hand after the death: if the monster still held its bar, the next frames would put
    // it back above the body.
    bar.setLocalPosition(kZero);
    frames(3);
    EXPECT_EQ(bar.localPosition(), kZero);
    EXPECT_EQ(scene().find("numbers/flyItem(Clone)/text")->require<Text>().text(), fmt::format("-{}", lostHp(monster)));
    play(0.5);
    EXPECT_EQ(scene().find("flyItem(Clone)"), nullptr);
}

TEST_F(MonsterTest, TheCrowdIsPutBackAtArmsLengthUnlessItHasNoDirection) {
    const float radius = AttackRing::radius();
    const ArmyItem &close = dummy({0, 0, radius / 2}), &far = dummy({2 * radius, 0, 0}), &onHero = dummy(kZero);
    arena->CorrectCloseMonsPos();
    // From half the radius it is put out to the full radius in the same direction. One further
    // away is left alone, and one exactly on the hero stays, since a zero vector has no direction
    // to push along.
    expectNear(close.position(), {0, 0, radius});
    expectNear(far.position(), {2 * radius, 0, 0});
    expectNear(onHero.position(), kZero);
}

TEST_F(MonsterTest, ReachComparesWholeUnitsAndSectorsScaleWithTheBody) {
    arena->isCrtCloPos = false;
    const float whole = std::trunc(CfgMonsters::byId(kMonkey).range);
    ArmyItem& monster = dummy(kZero);
    // The order matters, because the answer depends on the one before. At 1.02 beyond its range a
    // monster is out of reach, at 0.97 it comes within, and then 1.02 still counts; only 1.2 ends
    // it.
    for (const auto& [distance, inReach] :
         {std::pair{whole + 1.02f, false}, {whole + 0.97f, true}, {whole + 1.02f, true}, {whole + 1.2f, false}}) {
        monster.node().setPosition({0, 0, -distance});
        EXPECT_EQ(monster.IsPlayerInRange(), inReach) << distance;
    }
    EXPECT_FALSE(monster.IsPlayerInSetorRange(120));
    monster.node().setLocalScale(2);
    // A sector of 120 degrees reaches 60 to either side, so a monster turned by 59 still has the
    // hero in it, but not in one of 110, which reaches 55.
    monster.node().setEuler({0, 59, 0});
    EXPECT_TRUE(monster.IsPlayerInSetorRange(120));
    EXPECT_FALSE(monster.IsPlayerInSetorRange(110));
}

TEST_F(MonsterTest, ARetreatLeadsPastTheHeroAndEndsWithTheCooldown) {
    ArmyItem& monster = dummy({0, 0, 8});
    monster.SetAttackCD(false);
    monster.StartAdjAtkPos();
    EXPECT_NEAR(glm::length(monster.adjAtkEndPos), 30, 1e-3f);
    // It starts at z 8, so a negative z means that its way leads past the hero to the far side.
    EXPECT_LT(monster.adjAtkEndPos.z, 0);
    EXPECT_FALSE(monster.AdjPosUpdate());
    play(CfgMonsters::byId(kMonkey).att_rate + 0.05);
    EXPECT_TRUE(monster.AdjPosUpdate());
    EXPECT_FALSE(monster.isAdjAtkPos);
}

TEST_F(MonsterTest, TheRingGivesOutSevenPlacesAndTheTargetSticks) {
    AttackRing& ring = hero->ring;
    std::vector<ArmyItem*> crowd;
    crowd.reserve(9);
    for (int i = 0; i < 9; ++i)
        crowd.push_back(&dummy(fromYaw(40.0f * float(i)) * kForward * 20.0f));
    // No places are given out until the first one has been taken, since that one sets the
    // directions of the rest.
    EXPECT_FALSE(ring.GetCanAttackPos(crowd[0]->node()));
    EXPECT_TRUE(ring.SetFirstAttackPos(crowd[0]->node()));
    for (size_t i = 1; i < 8; ++i)
        EXPECT_NEAR(glm::length(ring.GetCanAttackPos(crowd[i]->node()).value().position), AttackRing::radius(), 1e-3f);
    EXPECT_FALSE(ring.GetCanAttackPos(crowd[8]->node()));
    // A monster that already has a place gets it again, even when the ring is full.
    EXPECT_TRUE(ring.GetCanAttackPos(crowd[3]->node()));

    const ArmyItem* target = arena->GetNearAmry();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(arena->GetNearAmry(), target);
}

// A hero at the wall must not be left alone by monkeys that make for places they cannot reach.
TEST_F(MonsterTest, TheRingHidesPlacesBehindAWallAndTakesBackThoseNotReachedInTime) {
    AttackRing& ring = hero->ring;
    hero->node().setPosition({27, 0, 0});  // the wall's face is 3 away, at +x
    Node& first = arena->node().addChild("first");
    ASSERT_TRUE(ring.SetFirstAttackPos(first));  // from -x, so that places 3, 4 and 5 lie behind the wall
    EXPECT_TRUE(ring.holds(AttackRing::kFirstPlace, first));

    std::set<int> given;
    std::vector<Node*> crowd;
    // Makes new nodes until one is refused, so the last node in crowd holds no place.
    while (const auto place = ring.GetCanAttackPos(*crowd.emplace_back(&arena->node().addChild("other"))))
        given.insert(place->index);
    EXPECT_THAT(given, testing::ElementsAre(1, 2, 6, 7));

    play(AttackRing::kSecondsToReach - 1);
    const int again = ring.GetCanAttackPos(*crowd[0]).value().index;  // asking again does not restart its time
    // Now 0.1 seconds past the limit counted from the first request. Had the second request
    // restarted the time, the place would still be held.
    play(1.1);
    EXPECT_FALSE(ring.holds(again, *crowd[0]));
    EXPECT_TRUE(ring.SetFirstAttackPos(*crowd[1])) << "the first place came back too, so the ring is laid anew";
}

}  // namespace
