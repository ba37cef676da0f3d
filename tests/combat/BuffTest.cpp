/*
 * Checks that buffs change a fight in the way the player should feel. A row of kBuffCases pairs a
 * buff with a measure, a BuffTest method that plays a short scene and returns a number which the
 * buff must raise. measure() reseeds the random numbers, resets the hero and makes a fresh
 * monster, so that the readings before and after grant() differ by the buff alone. The later tests
 * use the same fixture for pools, cooldowns, guards and id lists, and two derived fixtures swap
 * rows of the config tables in their constructors, before SetUp() starts the fight.
 */
#include <deque>

#include "CombatTest.h"
#include "combat/SkillConfigManage.h"
#include "combat/buffs/BuffManage.h"
#include "combat/effects/ColliderTriggerManager.h"
#include "config/GameCfgDataBase.h"
#include "config/TableText.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The measures are public because kBuffCases, outside the class, takes their addresses. They share
// the hero, the arena and the current target.
class BuffTest : public CombatTest {
public:
    /// Picks a skill, or raises the one picked last.
    void pick(int buffId, bool raise = false) {
        // Raising replaces the last ability in the arena's list, so something must have been
        // picked before. The old entry stays in picked, where nothing points to it any more.
        if (raise)
            arena->mycfgAbilities.pop_back();
        CfgAbility& ability = picked.emplace_back();
        ability.buff = buffId;
        arena->mycfgAbilities.push_back(&ability);
        hero->RefreshBuffList();
        hero->AddBuffToHero(buffId);
    }

    /// Grants an id by the list that its kind belongs in.
    void grant(int buffId) {
        // Ids in neither of these two lists are taken for skills and go through pick(), so a new
        // combination or piece of equipment has to be added here before it gets a row in the
        // table.
        constexpr std::array kCombinations{62, 854, 1105, 1200, 1250, 1300, 1301, 1450};
        constexpr std::array kEquipment{209, 454, 504, 904, 909, 914, 1100};
        if (std::ranges::count(kCombinations, buffId))
            arena->combinations.push_back(buffId);
        else if (std::ranges::count(kEquipment, buffId))
            hero->eqpBuffList.push_back(buffId);
        else
            pick(buffId);
    }

    // What a buff can change. Each measure leaves the arena as it found it.

    float meanRoll() {
        // A buff that works by chance shows only in an average. Both readings of a case start from
        // the same seed, which keeps the noise between them small.
        constexpr int kRolls = 2000;
        float sum = 0;
        for (int i = 0; i < kRolls; ++i)
            sum += hero->CalCritHuntVal();
        return sum / kRolls;
    }
    float meanRollWhenWounded() {
        hero->ChangeHp(-hero->GetCurHp() / 2);
        return meanRoll();
    }
    template <AttackType kType>
    float hpKept() {
        // The loss is negated because a case expects its number to rise: losing 800 instead of
        // 1000 gives -800, which is greater than -1000.
        hero->OnAttack({.amount = -1000, .attackType = kType, .attacker = target.get()});
        return -float(lostHp(*hero));
    }
    template <AttackType kType>
    float reflected() {
        // Called only for the blow that it deals to the hero; the number wanted is what came back
        // to the attacker.
        hpKept<kType>();
        return float(lostHp(*target));
    }
    float damageOfCombos() {
        // A full combo lasts 2.4 seconds, so 2.5 lets it end before the next begins. The target is
        // put back at 6 ahead each time.
        for (int combo = 0; combo < 4; ++combo) {
            target->node().setPosition({0, 0, 6});
            hero->HeroAttackMonster();
            play(2.5);
        }
        return float(lostHp(*target));
    }
    float damageToABoss() {
        // The flag needs no undoing, as measure() destroys the target afterwards.
        target->isBoss = true;
        return damageOfCombos();
    }
    float damageLongAfter() {
        // Damage up to the end of the last combo is taken off, which leaves what the target loses
        // in the five seconds after it, such as from burning poison.
        const float direct = damageOfCombos();
        play(5);
        return float(lostHp(*target)) - direct;
    }
    float attackInterval() {
        // The blows come first, so that a slow they put on the monster is in force when its
        // interval is set and read.
        damageOfCombos();
        target->SetAttackCD(false);
        return target->atkIntvAcc;
    }
    float hpKeptAfterCombos() {
        damageOfCombos();
        return hpKept<AttackType::Melee>();
    }
    float stepsParalysed() {
        int steps = 0;
        // Samples the paralysis once a physics step, adding 1 for true and 0 for false. The lambda
        // refers to the local counter, so the timer has to be cancelled before this method
        // returns.
        Timer count = arena->every(kPhysicsStep, [&] { steps += target->debuffs.isParalysis(); });
        damageOfCombos();
        count.cancel();
        return float(steps);
    }
    float animationSpeed() {
        hero->HeroAttackMonster();
        const float speed = hero->animator().speed();
        hero->PlaySprint();
        // A faster attack must not carry over to the roll, which plays at its normal speed.
        EXPECT_EQ(hero->animator().speed(), 1);
        play(0.5);
        return speed;
    }
    float hitsSoonAfterACritical() {
        constexpr double kWhileTheSpinHitsTwice = 1.8;
        // Not for its result: among 2000 rolls there is a critical, which sets off the burst.
        meanRoll();
        // The count of charges runs on through the whole test, so only the difference belongs to
        // this combo.
        const int before = arena->charges;
        hero->HeroAttackMonster();
        play(kWhileTheSpinHitsTwice);
        const int hits = arena->charges - before;
        play(1);  // the combo ends
        return float(hits);
    }
    float damageOfARoll() {
        // The hero strikes no blow here, so whatever the target loses comes from the roll.
        hero->PlaySprint();
        play(0.3);
        return float(lostHp(*target));
    }
    float lengthOfARoll() {
        damageOfARoll();
        // measure() has put him at the origin without any turn, so z alone is the way he has
        // rolled.
        return hero->position().z;
    }
    float hpKeptAfterARoll() {
        damageOfARoll();
        return hpKept<AttackType::Other>();
    }
    float damageWhileStanding() {
        play(2);
        return float(lostHp(*target));
    }
    float hp() { return float(hero->GetCurHp()); }
    // The heal is a template argument, so that measures of different heals keep the one signature
    // without parameters that BuffCase can point to.
    template <void (TufkaItem::*kHeal)()>
    float hpAfter() {
        // He must be wounded first, or a heal would have nothing to give back.
        hero->ChangeHp(-hero->GetCurHp() / 2);
        for (int i = 0; i < 10; ++i)
            (*hero.*kHeal)();
        return hp();
    }

    /// Takes a measure of an unhurt hero at the origin against a fresh monster, with the same random numbers.
    float measure(float (BuffTest::*what)()) {
        Random::get().reseed(7);
        hero->node().setLocalPose({});
        hero->ResetData();
        // An elite is not pushed by blows as an ordinary monster is, so it stays within reach at
        // 6, and a life factor of 1000 keeps it alive.
        target = dummy({0, 0, 6}, 1000, CfgMonsters::find(&CfgMonsters::unit_type, int(ArmyItem::Rank::Elite))->id);
        const float result = (this->*what)();
        // The list is emptied before its monster goes. The node is only marked by destroy(); the
        // frame that follows removes it, after which target is empty.
        arena->armyItems.clear();
        target->node().destroy();
        frames();
        return result;
    }

    // A deque, because the arena keeps pointers to these entries, and growing a deque at its end
    // leaves its elements where they are. A vector would move them.
    std::deque<CfgAbility> picked;
    Ref<ArmyItem> target;
};

// The measure named by raises has to come out strictly greater with the buff than without it.
struct BuffCase {
    int buffId;
    float (BuffTest::*raises)();
    int given = 0;  ///< A buff that the hero needs for it to matter.
};

struct EveryBuff : BuffTest, testing::WithParamInterface<BuffCase> {};

TEST_P(EveryBuff, ChangesTheFight) {
    // Granted before the first reading, so that both readings include it and only buffId makes the
    // difference.
    if (GetParam().given)
        grant(GetParam().given);
    const float without = measure(GetParam().raises);
    grant(GetParam().buffId);
    EXPECT_GT(measure(GetParam().raises), without);
}

const BuffCase kBuffCases[] = {
    {4, &BuffTest::damageOfCombos},
    {8, &BuffTest::damageOfCombos},
    {50, &BuffTest::damageLongAfter},
    {54, &BuffTest::attackInterval},
    {58, &BuffTest::hpKeptAfterCombos},
    {62, &BuffTest::stepsParalysed},
    {100, &BuffTest::hitsSoonAfterACritical},
    {150, &BuffTest::animationSpeed},
    {200, &BuffTest::meanRoll},
    {209, &BuffTest::meanRoll},
    {250, &BuffTest::meanRoll},
    {300, &BuffTest::meanRollWhenWounded},
    {350, &BuffTest::reflected<AttackType::Melee>},
    {400, &BuffTest::damageWhileStanding},
    {450, &BuffTest::meanRoll},
    {454, &BuffTest::meanRoll},
    {500, &BuffTest::meanRoll},
    {504, &BuffTest::meanRoll},
    {600, &BuffTest::damageOfARoll},
    {604, &BuffTest::damageOfARoll},
    {608, &BuffTest::damageOfARoll},
    {650, &BuffTest::hpKeptAfterARoll},
    {700, &BuffTest::hp},
    {750, &BuffTest::reflected<AttackType::Ranged>},
    {800, &BuffTest::hpAfter<&TufkaItem::RecoverHp>},
    {850, &BuffTest::hpAfter<&TufkaItem::RecoverLevelHp>},
    {854, &BuffTest::hpAfter<&TufkaItem::RecoverPreBossHp>},
    {900, &BuffTest::hpKept<AttackType::Other>},
    {904, &BuffTest::hpKept<AttackType::Other>},
    {909, &BuffTest::hpKept<AttackType::Melee>},
    {914, &BuffTest::hpKept<AttackType::Ranged>},
    {1000, &BuffTest::meanRoll},
    {1100, &BuffTest::damageToABoss},
    {1105, &BuffTest::damageToABoss},
    {1250, &BuffTest::lengthOfARoll},
    {1300, &BuffTest::damageLongAfter, 50},
    {1301, &BuffTest::damageLongAfter, 50},
    {1450, &BuffTest::damageOfCombos, 4},
};
// The id becomes the name of the test. GoogleTest wants these names unique, so an id can have one
// row only.
INSTANTIATE_TEST_SUITE_P(Id, EveryBuff, testing::ValuesIn(kBuffCases),
                         [](const auto& info) { return std::to_string(info.param.buffId); });

TEST_F(BuffTest, ArmourCountsTwiceAgainstBlowsAndAnAttackerMayBeGone) {
    pick(900);
    pick(750);
    // An attack factor of 2 turns the blow of 1000 into 2000. The armour takes its share once from
    // an attack of kind Other and twice from a melee or ranged one: with a reduction of 0.1, that
    // would leave 1800 and 1620.
    arena->attackUp = 2;
    const float left = 1 - CfgBuffReduceDmg::byId(900).value;
    EXPECT_NEAR(measure(&BuffTest::hpKept<AttackType::Other>), -2000 * left, 1);
    // hpKept() is called directly below, without measure(), so the loss from the first blow has to
    // be cleared here. The attacker it passes is now null, which the reflecting buff 750 must
    // bear.
    hero->ResetData();
    ASSERT_FALSE(target);
    EXPECT_NEAR(hpKept<AttackType::Ranged>(), -2000 * left * left, 1);
}

TEST_F(BuffTest, TheBurstAfterACriticalPutsOutOnlyAFireThatNoSkillKeepsBurning) {
    const Node& fire = hero->node().at("Bip001/fireBuff");
    pick(100);
    meanRoll();
    EXPECT_TRUE(fire.active());
    // Long enough for the burst to be over. With skill 200 picked as well, the same wait must
    // leave the fire alight.
    play(3.5);
    EXPECT_FALSE(fire.active());
    pick(200);
    meanRoll();
    play(3.5);
    EXPECT_TRUE(fire.active());
}

TEST_F(BuffTest, TheOneBallTakesItsNewLevelEvenFromAFullPoolAndEndsWithTheHero) {
    // Uses up the pool of ground effects before the ball is asked for.
    for (int i = 0; i < 100; ++i)
        GroundEffManage::Instance().PlayGroundEff("shouji", kZero);
    pick(400);
    const float first = measure(&BuffTest::damageWhileStanding);
    // Level 403 takes the place of 400 instead of joining it, and the ball already flying must
    // deal the new damage.
    pick(403, true);
    EXPECT_GT(measure(&BuffTest::damageWhileStanding), first * 1.5f);

    Node& ball = *scene().find("BuffCircleBall(Clone)");
    EXPECT_NE(ColliderTriggerManager::Instance().GetColliderTrigger(ball), nullptr);
    hero->node().destroyNow();
    EXPECT_EQ(ColliderTriggerManager::Instance().GetColliderTrigger(ball), nullptr);
}

TEST_F(BuffTest, ABlastHitsAllWhoStoodInItWhileItsKillsSpawnMore) {
    pick(603);
    for (const float x : {-6.0f, 6.0f})
        dummy({x, 0, 0}, 0.01f);
    // The newcomers enter the arena while the blast is still going through its victims. They stand
    // behind the hero and must not be taken for part of the crowd that was there.
    arena->onKill = [&] { dummy({0, 0, -6.0f * float(arena->kills)}); };
    hero->PlaySprint();
    // Read with no time played in between: the blast strikes within the call that starts the roll.
    EXPECT_EQ(arena->kills, 2);
    EXPECT_EQ(lostHp(*arena->armyItems.front()), 0);
}

TEST_F(BuffTest, AWaveFliesEvenFromAFullPoolAndHitsAllInItsWayWhileItsKillsSpawnMore) {
    for (int i = 0; i < 100; ++i)
        GroundEffManage::Instance().PlayGroundEff("shouji", kZero);
    for (const float x : {-2.5f, 2.5f})
        dummy({x, 0, 17}, 0.01f);
    // Spawning from inside a kill changes the list of monsters while the wave is at work on it.
    arena->onKill = [&] { dummy({6.0f * float(arena->kills), 0, -20}); };
    for (int blow = 0; blow < 50; ++blow)  // one of them passes the chance, and the cooldown stops the rest
        BuffManage::AddWave(hero->buffCdHelper, *hero, std::array{4}, kZero, kZero);
    play(1);
    EXPECT_EQ(arena->kills, 2);
}

TEST_F(BuffTest, ACooldownKeepsItsKeyForAStepAndARollGuardDoesNotCutTheRevivesShort) {
    BuffCdHelper& timers = hero->buffCdHelper;
    timers.AddBuffCd(7, 0.03f);
    frames(2);
    // The first cooldown has run out, but its key is held for one step more, so this second of
    // cooldown is not taken up. After another frame the same call works.
    timers.AddBuffCd(7, 1);
    EXPECT_FALSE(timers.CheckCd(7));
    frames();
    timers.AddBuffCd(7, 1);
    EXPECT_TRUE(timers.CheckCd(7));

    pick(650);
    hero->Revive();
    hero->PlaySprint();
    // The revive guards him for 1.5 seconds, so he is still guarded at 1.3, well after the roll
    // has ended, and no longer at 1.6.
    play(1.3);
    EXPECT_TRUE(hero->isInvinc());
    play(0.3);
    EXPECT_FALSE(hero->isInvinc());
}

/// The first levels of the poison and of the slow last 0 seconds.
class MomentaryDebuffs : public BuffTest {
protected:
    MomentaryDebuffs() {
        // The reader returns new text for the two tables it changes, and nullopt for the others to
        // leave them as shipped.
        GameCfgDataBase::readFrom([](std::string_view table) -> std::optional<std::string> {
            if (table == "CfgBuffDot")
                return lastingNoTime(table, "550,12,3,", "550,12,0,");
            if (table == "CfgBuffSlow")
                return lastingNoTime(table, "950,20,4,", "950,20,0,");
            return std::nullopt;
        });
    }

private:
    static std::string lastingNoTime(std::string_view table, std::string_view shipped, std::string_view momentary) {
        std::string text = TableText::find(table)->text;
        // If the shipped row ever changes, find returns npos and replace throws, so the test fails
        // loudly instead of running on an unchanged table.
        text.replace(text.find(shipped), shipped.size(), momentary);
        return text;
    }
};

TEST_F(MomentaryDebuffs, EndAtTheNextStepAndThePoisonBurnsOnceAsItEnds) {
    ASSERT_EQ(CfgBuffDot::byId(550).last_time, 0);
    pick(50);  // the poison skill, which gives the poison 550
    pick(54);  // and the slow skill, 950
    target = dummy({0, 0, 6});
    target->debuffs.SetContDotBuff();
    target->debuffs.SetSlowRateBuff();
    // Even a debuff of 0 seconds holds until the next step.
    EXPECT_TRUE(target->debuffs.isContDot() && target->debuffs.isSlowRate());
    play(0.1);
    EXPECT_FALSE(target->debuffs.isContDot() || target->debuffs.isSlowRate());
    const int burned = lostHp(*target);
    EXPECT_GT(burned, 0);
    play(1);
    EXPECT_EQ(lostHp(*target), burned);
}

TEST_F(BuffTest, ListsAreReadAtTheirFirstIdAndSkillsByTheirIndex) {
    std::vector list{201, 203, 55, 210, 210};
    // Of 201 and 203 only the first counts, whereas the two pieces of equipment 210 in the next
    // line are added up. Skill 55, one level above 54, leads to slow 951, one above 950.
    EXPECT_EQ(BuffManage::GetAttackUpParam(list), CfgBuffAttackUp::byId(201).value);
    EXPECT_EQ(BuffManage::GetEquipTotalAttackUp(list), 2 * BuffManage::AddEquipmentProp(210, &CfgBuffAttackUp::value));
    EXPECT_EQ(BuffManage::GetSlowRateBuffId(list), 951);
    // Adding raises the first id of the range, 201 to 202, or appends the range's first id, 700,
    // if the list has none of it. Clearing removes one id, so one of the two 210s stays.
    BuffManage::AddBuffToList(list, BuffManage::attackUpRgeArr);
    BuffManage::AddBuffToList(list, BuffManage::maxHpRgeArr);
    BuffManage::ClearBuff(list, BuffManage::eqpAttackUpRgeArr);
    EXPECT_THAT(list, ElementsAre(202, 203, 55, 210, 700));

    EXPECT_EQ(SkillConfigManage::GetSkillParamById(101, 6), CfgSkillDash::byId(101).cool_time);
    EXPECT_EQ(SkillConfigManage::GetSkillParamById(450, 6), 1);
    EXPECT_EQ(SkillConfigManage::GetSkillParamById(6, 4), 1);
    EXPECT_ANY_THROW(SkillConfigManage::GetSkillParamById(-5, 1));
}

/// The fire wave's fourth level, of a type as large as an int: its cooldown is keyed by its type and its id.
class WaveOfTheLargestType : public BuffTest {
protected:
    WaveOfTheLargestType() {
        GameCfgDataBase::readFrom([](std::string_view table) -> std::optional<std::string> {
            if (table != "CfgBuffAddWave")
                return std::nullopt;
            std::string text = TableText::find(table)->text;
            // The line break ties the match to the start of a row, so that a row such as 14,1
            // cannot be taken for it.
            const std::string_view shipped = "\n4,1,";
            return text.replace(text.find(shipped), shipped.size(), "\n4,2147483647,");
        });
    }
};

TEST_F(WaveOfTheLargestType, FliesOnceAndItsCooldownStopsTheRest) {
    // With the type at the top of an int, adding to it or multiplying it in order to build a key
    // would overflow.
    ASSERT_EQ(CfgBuffAddWave::byId(4).type, std::numeric_limits<int>::max());
    dummy({0, 0, 17}, 0.01f);
    for (int blow = 0; blow < 50; ++blow)
        BuffManage::AddWave(hero->buffCdHelper, *hero, std::array{4}, kZero, kZero);
    play(1);
    EXPECT_EQ(arena->kills, 1);
}

}  // namespace
