/*
 * Pins down the timing and the side effects of single skills: when blows land, which of them death
 * cancels, how charges and whirls move, and what happens when a pool or the attack ring has no
 * room. Most tests place a monster with stage, which pauses its decisions, let time pass and then
 * read the hero's lost health. Where a monster must choose for itself, the arena is left running.
 * Tests that go through several models dismiss each monster before the next, so that one fighter
 * at a time is on the field.
 */
#include "config/tables/SkillTables.h"
#include "enemies/Blows.h"
#include "enemies/EnemyTest.h"
#include "enemies/hints/BorderOutline.h"
#include "enemies/hints/SkillHintExtension.h"
#include "enemies/monsters/BearLeader.h"
#include "enemies/projectiles/FoxArrowManage.h"
#include "enemies/skills/SkillDashControl.h"
#include "enemies/skills/SkillFanControl.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class SkillTest : public EnemyTest {
protected:
    /// The seconds at which the hero is hurt.
    std::vector<float> hitsWithin(float seconds) {
        std::vector<float> hits;
        // Counting starts at 1 because the health is read after the frame has run: at 60 frames
        // per second a hit in frame 27 is noted as 0.45 s. Health is refilled after each frame, so
        // one blow is noted once and he survives a long series.
        for (int frame = 1; frame <= int(seconds * float(framesPerSecond)); ++frame) {
            frames();
            if (lostHp(*hero) > 0)
                hits.push_back(float(frame) / float(framesPerSecond));
            hero->ResetData();
        }
        return hits;
    }

    void dismiss(Monster& monster) {
        // Hiding alone would leave it in the list of fighters, so it is struck off there too.
        std::erase(arena->armyItems, Ref<ArmyItem>(monster));
        monster.node().hide();
    }
};

TEST_F(SkillTest, BlowsFallAsOftenAndAsLateAsTheirRowsSay) {
    const struct {
        const char* model;
        size_t skill;
        float distance;
        size_t hits;
        float first;
    } cases[] = {
        {"houzi_tushou", 0, 5.8f, 1, 0.45f},    // punch
        {"houzi_zhadan", 0, 15, 1, 3.05f},      // wind-up, flight and fuse
        {"zhu_langyabang", 0, 8, 1, 1.2f},      // sweep
        {"zhu_langyabang", 1, 16.8f, 1, 1.6f},  // a charge hits once, after the pig's pause
        {"xiniu_chui", 0, 8, 1, 1.4f},          // slam
        {"xiniu_fuzi", 1, 28, 1, 1.55f},        // the third beam
        {"lang_changfu", 1, 7, 6, 1.5f},        // the ticks of a whirl
        {"lang_fuzi", 1, 13, 3, 1.67f},         // bullets
        {"huli_fashi", 0, 15, 3, 1},            // fox fire
    };
    for (const auto& [model, skill, distance, count, first] : cases) {
        SCOPED_TRACE(model);
        Monster& monster = spawnModel(model);
        stage(monster, skill, distance);
        const std::vector<float> hits = hitsWithin(5);
        // Must stop the test on a mismatch, as front below needs at least one hit.
        ASSERT_EQ(hits.size(), count);
        EXPECT_NEAR(hits.front(), first, 0.07f);
        // The flag is up once a skill has ended, so this also shows that the skill did not hang
        // after its last blow.
        EXPECT_TRUE(monster.isAdjAtkPos);
        dismiss(monster);
    }
}

TEST_F(SkillTest, DeathCancelsSomeBlowsAndNotOthers) {
    const struct {
        const char* model;
        size_t skill;
        bool stillFalls;
    } cases[] = {
        {"laohu_quantao", 0, true}, {"laohu_quantao", 1, true},  {"laohu_quantao", 2, false},  {"zhu_gunzi", 0, true},
        {"xiniu_fuzi", 0, true},    {"huli_gongjian", 0, true},  {"zhu_langyabang", 0, false}, {"xiniu_chui", 0, false},
        {"lang_dadao", 1, false},   {"xiong_quantao", 0, false}, {"xiong_dao", 1, false},      {"huli_fashi", 0, false},
        {"houzi_zhadan", 0, false},
    };
    for (const auto& [model, skill, stillFalls] : cases) {
        SCOPED_TRACE(fmt::format("{} skill {}", model, skill));
        Monster& monster = spawnModel(model);
        stage(monster, skill, 7);
        // Death comes at 0.4 s, after the skill has begun and before its blow. The short wait
        // after it gives cancelled warnings time to go.
        play(0.4);
        monster.KillSelf();
        play(0.1);
        // Warning and blow go together: if the blow still falls its outline stays, and if not both
        // are gone.
        EXPECT_EQ(outlines().empty(), !stillFalls);
        EXPECT_EQ(hitsWithin(4).empty(), !stillFalls);
    }
}

TEST_F(SkillTest, AWallCutsAChargeShort) {
    Monster& bear = spawnModel("xiong_quantao", {0, 0, 15});
    hero->node().setPosition({0, 0, 25});
    arena->isPaused = true;
    bear.repertoire()[1]->play();
    // The charge has taken its direction by now, so he can step aside and leave the wall as the
    // only obstacle.
    hero->node().setPosition({20, 0, 0});
    play(2.1);
    // The wall leaves a lane of 15 and the body covers 0.8 of it: 15 + 12 = 27.
    expectNear(bear.position(), {0, 0, 15 + 0.8f * 15}, 0.05f);
    EXPECT_TRUE(bear.skills.IsSkillInCool(1));
}

// A hero who stands keeps the crowd at arm's length, further off than any charge strikes; a charge runs through him.
TEST_F(SkillTest, AChargeHitsAHeroWhoStandsInItsLaneOnce) {
    const std::pair<const char*, size_t> charges[] = {
        {"houzi_changqiang", 1}, {"lang_fuzi", 0}, {"zhu_langyabang", 1}, {"xiniu_chui", 1}, {"xiong_quantao", 1}};
    for (const auto& [model, skill] : charges) {
        SCOPED_TRACE(model);
        Monster& monster = spawnModel(model);
        stage(monster, skill, 12);
        // Has to follow stage, which switches this off.
        arena->isCrtCloPos = true;
        EXPECT_EQ(hitsWithin(3).size(), 1u);
        // Ending up beyond him shows that the charge ran through and did not stop at his body.
        EXPECT_GT(monster.position().z, hero->position().z);
        dismiss(monster);
    }
}

TEST_F(SkillTest, AWhirlChasesAtTheSameSpeedOnAnyDisplay) {
    Monster& wolf = spawnModel("lang_changfu");
    for (const int rate : {30, 144}) {
        framesPerSecond = rate;
        // At 50 away the wolf cannot reach him, so the whole tracking time goes into distance: 9
        // units a second at either frame rate.
        stage(wolf, 1, 50);
        play(5);
        EXPECT_NEAR(wolf.position().z - kPost.z, 9 * CfgSkillBigPinwheel::byId(452).track_time, 0.5f) << rate;
    }
}

TEST_F(SkillTest, ASkillEndsEvenWhenItsPoolIsEmpty) {
    Monster& monkey = spawnModel("houzi_zhadan");
    // A flight time of 999 keeps the bombs, and below them the arrows, out of their pools for the
    // whole test.
    for (int i = 0; i < 50; ++i)
        HouziBombManage::Instance().ThrowBomb(
            {.staPos = {99, 0, 0}, .endPos = {99, 0, 9}, .flyTm = 999, .onExplosion = {}});
    FoxArrowManage::Instance().LaunchMulArrow(monkey, std::vector<float>(50, 180), 99, 0, 999);
    // Ends when the pool answers null. Hiding does not give a hint back here, or the loop would
    // never finish.
    while (Node* held = SkillHintManager::instance->GetSkillHintPerfab("SkillHint_DartleItem"))
        held->hide();
    dismiss(monkey);

    for (const auto& [model, skill] : std::initializer_list<std::pair<const char*, size_t>>{
             {"houzi_zhadan", 0}, {"huli_gongjian", 0}, {"huli_gongjian", 1}, {"huli_fashi", 0}, {"zhu_gunzi", 1}}) {
        SCOPED_TRACE(fmt::format("{} skill {}", model, skill));
        Monster& monster = spawnModel(model);
        stage(monster, skill, 10);
        int ends = 0;
        for (int frame = 0; frame < 5 * framesPerSecond; ++frame) {
            frames();
            // Lowers the flag each time it is seen, so a skill that reported its end twice would
            // count as 2.
            ends += std::exchange(monster.isAdjAtkPos, false);
        }
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(lostHp(*hero), 0);
        EXPECT_FALSE(monster.IsAttacking() || monster.isAtking);
        dismiss(monster);
    }
}

TEST_F(SkillTest, ASpentBulletLeavesNoTimerOnTheEffectsNextUse) {
    stage(spawnModel("lang_fuzi"), 1, 13);
    play(4);
    // After 4 s the bullets are spent and their effects are free again, so this may be a node that
    // one of them used. A timer left over from the bullet would hide it during the 12 s below.
    const Ref<Node> next = GroundEffManage::Instance().PlayWorldEff("FX_axe", kZero, kZero, 0);
    play(12);
    EXPECT_TRUE(next->active());
}

TEST_F(SkillTest, TheIceBonusSlowsArrowsAndBullets) {
    Monster& archer = spawnModel("huli_gongjian");
    for (const size_t skill : {0, 1}) {
        const auto firstHit = [&](std::vector<int> combinations) {
            // Each call sets the bonus and the stage anew, so the two calls below can run in
            // either order.
            arena->combinations = std::move(combinations);
            stage(archer, skill, 18);
            return hitsWithin(5).at(0);
        };
        EXPECT_GT(firstHit({1200}), firstHit({}) + 0.1f) << skill;
    }
}

TEST_F(SkillTest, ABombIsNotThrownAgainWhileItsBlastIsLive) {
    const auto throwFromHero = [&](Callback onExplosion) {
        HouziBombManage::Instance().ThrowBomb({hero->position(), {20, 0, 20}, 100, 1, std::move(onExplosion)});
    };
    int explosions = 0;
    // The second throw happens inside the explosion callback of the first bomb, which is still in
    // use then, and must be served by another bomb. Only the second one counts, so 1 means that it
    // was thrown and went off once.
    throwFromHero([&] { throwFromHero([&] { ++explosions; }); });
    play(4);
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(lostHp(*hero), 0);
}

TEST_F(SkillTest, ANinthMonkeyWaitsForAPlace) {
    Monster& monkey = spawnModel("houzi_tushou", {5.8f, 0, 0});
    hero->ring.SetFirstAttackPos(hero->node());
    // The first place and seven more make eight, which fills the ring before the monkey asks for
    // one.
    for (int i = 1; i < 8; ++i)
        hero->ring.GetCanAttackPos(arena->node().addChild("other"));
    arena->isCrtCloPos = false;
    EXPECT_THAT(hitsWithin(1), testing::IsEmpty());
    expectNear(monkey.position(), {5.8f, 0, 0});

    // One freed place is enough: the monkey takes it and strikes within the second.
    hero->ring.ResetOneAtkPos(2);
    EXPECT_EQ(hitsWithin(1).size(), 1u);
}

TEST_F(SkillTest, WithNoSkillReadyOnlyTheTigerAndTheFoxesCloseIn) {
    const struct {
        const char* model;
        bool closesIn;
    } cases[] = {
        {"laohu_quantao", true}, {"huli_gongjian", true}, {"huli_fashi", true}, {"zhu_gunzi", false},
        {"xiniu_fuzi", false},   {"lang_changfu", false}, {"xiong_dao", false},
    };
    hero->node().setPosition({0, 0, 10});
    for (const auto& [model, closesIn] : cases) {
        SCOPED_TRACE(model);
        Monster& monster = spawnModel(model);
        // Starts every cooldown by hand, so that only the way the monster moves while waiting is
        // left to see. Skills without a slot have no cooldown to start.
        for (const auto& skill : monster.repertoire())
            if (skill->slot != SkillSlots::kNone)
                monster.skills.ResetSkillCd(skill->slot);
        const float before = heroDistance(monster.position());
        play(1);
        EXPECT_EQ(heroDistance(monster.position()) < before - 1, closesIn);
        EXPECT_FALSE(monster.IsAttacking());
        dismiss(monster);
    }
}

TEST_F(SkillTest, TheTigerWhirlsFromAnyDistance) {
    hero->node().setPosition({30, 0, 10});
    Monster& tiger = spawnModel("laohu_quantao");
    // With the first two skills cooling down, only the whirl is left. He stands about 46 away, and
    // the tiger must start it where it is and not walk up first.
    for (const int slot : {0, 1})
        tiger.skills.ResetSkillCd(slot);
    play(0.1);
    EXPECT_TRUE(tiger.repertoire()[2]->holdsState());
    expectNear(tiger.position(), kPost);
}

// The places are given out anew whenever the hero moves, and a monkey must not give back one that is now another's.
TEST_F(SkillTest, ABareHandMonkeyGivesBackOnlyThePlaceThatItHolds) {
    constexpr Vec3 kBehind{0, 0, -20}, kItsPlace{0, 0, -5.5f};
    arena->isCrtCloPos = false;
    const auto layRing = [&] {
        Fight::get().ResetCloseMonsAtk();
        Node& first = arena->node().addChild("first");
        // The ring is laid out from where its first holder stands. A holder far to the right
        // leaves the place behind the hero for the monkey.
        first.setPosition(kRight * 20.0f);
        hero->ring.SetFirstAttackPos(first);
    };
    const auto fillRing = [&] {
        // Takes places until none is left.
        while (hero->ring.GetCanAttackPos(arena->node().addChild("other")))
            ;
    };
    for (const char* model : {"houzi_tushou", "houzi_tushou_b", "houzi_tushou_c"}) {
        SCOPED_TRACE(model);
        Monster& monkey = spawnModel(model, kBehind);
        layRing();
        for (int frame = 0; frame < 5 * framesPerSecond && lostHp(*hero) == 0; ++frame)
            frames();
        ASSERT_GT(lostHp(*hero), 0) << "it struck from the place that it took on its way";
        play(0.5);
        hero->ring.ResetOnAttackPos();  // fresh places for the others, which it must leave alone as it retreats
        hero->ring.SetFirstAttackPos(hero->node());
        fillRing();
        // Together with the half second above this makes up the full time to reach a place, by
        // which the monkey has retreated. Had it given back its old place, which is now another's,
        // the late comer would find it free.
        play(AttackRing::kSecondsToReach - 0.5);
        EXPECT_FALSE(hero->ring.GetCanAttackPos(arena->node().addChild("late"))) << "it gave back a place twice";

        monkey.node().setPosition(kBehind);
        layRing();
        // Long enough for the monkey to be given a place, which the new layout below takes away
        // again.
        play(0.1);
        layRing();
        fillRing();
        // It now stands exactly where it could strike from, so only the lost place can hold it
        // back.
        monkey.node().setPosition(kItsPlace);
        hero->ResetData();
        EXPECT_THAT(hitsWithin(1), testing::IsEmpty()) << "it struck from a place that it no longer holds";
        dismiss(monkey);
    }
}

TEST_F(SkillTest, ParalysisHoldsTheArcherButNotTheMageWhoAlsoRecoversTwiceAsFast) {
    Monster &archer = spawnModel("huli_gongjian", {10, 0, 0}), &mage = spawnModel("huli_fashi", {-10, 0, 0});
    for (Monster* fox : {&archer, &mage}) {
        fox->SetParalyState(5);
        fox->atkIntvAcc = 2;
    }
    // With recovery doubled the mage attacks between 0.9 and 1.1 s, although it is paralysed for 5
    // s. The archer is still held at 3.1 s.
    play(0.9);
    EXPECT_FALSE(mage.isAtking);
    play(0.2);
    EXPECT_TRUE(mage.isAtking);
    play(2);
    EXPECT_FALSE(archer.IsAttacking());
}

TEST_F(SkillTest, ScatteredStrikesFallInsideTheWallsAndLeaveTheBearStanding) {
    auto& bear = dynamic_cast<BearLeader&>(spawnModel("xiong_dao"));
    arena->isPaused = true;
    bear.RandomHitDeal();
    play(2.3);
    std::vector<float> places;
    for (Node& child : arena->node().children()) {
        if (!child.name.starts_with("SkillHint_vecticleItem"))
            continue;
        // The strikes keep 6 away from walls at 30.5, so no centre lies beyond 24.5 on either
        // axis.
        EXPECT_LE(std::max(std::abs(child.position().x), std::abs(child.position().z)), 30.5f - 6);
        // No two strikes share an x, which shows that the places are drawn separately.
        EXPECT_THAT(places, testing::Not(testing::Contains(child.position().x)));
        places.push_back(child.position().x);
    }
    EXPECT_EQ(places.size(), 6u);
    play(3);
    // Unlike a skill, the scattered strikes do not raise the flag that marks an end.
    EXPECT_FALSE(bear.IsAttacking() || bear.isAdjAtkPos);

    arena->node().at("borders/item1").hide();
    arena->node().at("borders/item3").hide();
    // With two of the four-sided arena's borders hidden there is no outline to pick from, and the
    // answer is empty.
    EXPECT_FALSE(BorderOutline(*arena->GetCurLevBorders()).GetRandomPos(6));
}

TEST_F(SkillTest, AWolfRollsItsNextReachWithTheBlowAndOnlyThen) {
    Monster& wolf = spawnModel("lang_dadao");
    int rolled = 0;
    for (int i = 0; i < 12; ++i) {
        wolf.curSkillType = 1;
        stage(wolf, 0);
        play(1);
        // The blow has fallen by now and the roll is made. In the remaining 1.2 s it must not
        // change again.
        const int afterBlow = wolf.curSkillType;
        // A roll may give 1 again, so one try proves nothing and twelve are counted together.
        rolled += afterBlow != 1;
        play(1.2);
        EXPECT_FALSE(wolf.IsAttacking());
        EXPECT_EQ(wolf.curSkillType, afterBlow);
    }
    EXPECT_GT(rolled, 0);
}

TEST_F(SkillTest, TheHerosOwnTelegraphsHurtMonstersAndNotHim) {
    struct Spell : ISkillHintTriger {
        // The caster decides who is hurt: with the hero here, the same telegraphs that monsters
        // use strike the bear and spare him.
        LivingItem& caster() const override { return *Fight::get().tkItem; }
        void SkillHintOver() override { ++ends; }
        int ends = 0;
    } spell;
    arena->isPaused = true;
    arena->lifeUp = 100;
    for (const auto& [cast, id] : {std::pair{&SkillHintExtension::SkillHint_dartle, 350},
                                   {&SkillHintExtension::SkillHint_vecticle, 550},
                                   {&SkillHintExtension::SkillHint_bigPinwheel, 452}}) {
        Monster& bear = spawnModel("xiong_quantao", hero->position() + kForward * 12.0f);
        cast(spell, id);
        play(6);
        EXPECT_GT(lostHp(bear), 0) << id;
        dismiss(bear);
    }
    // One end for each of the three casts.
    EXPECT_EQ(spell.ends, 3);
    EXPECT_EQ(lostHp(*hero), 0);
}

TEST_F(SkillTest, ALaneFilledByHandStartsOneCharge) {
    Monster& bear = spawnModel("xiong_quantao");
    arena->isPaused = true;
    hero->node().setPosition({20, 0, 0});
    bear.node().setRotation(kNoRotation);
    auto& dash = dynamic_cast<SkillDashControl&>(*bear.repertoire()[1]);
    dash.InitDashHint();
    // Keeps on filling the lane long after it is full. A second charge would carry the bear past
    // the single stretch of 0.8 of the dash distance that is expected below.
    for (int frame = 0; frame < 4 * framesPerSecond; ++frame) {
        dash.UpdateBumpHint();
        frames();
    }
    expectNear(bear.position(), kPost + kForward * 0.8f * CfgSkillDash::byId(106).dash_distance, 0.05f);
}

TEST(FanTest, LanesLieLeftThenRightThenAhead) {
    // Half the count, rounded down, goes to each side in steps of the angle, and the rest lie
    // ahead. There is one lane more than the count: 3 gives one left, one right and two ahead.
    EXPECT_THAT(SkillFanControl::GetHintAngArr(4, 10), ElementsAre(-20, -10, 10, 20, 0));
    EXPECT_THAT(SkillFanControl::GetHintAngArr(3, 30), ElementsAre(-30, 30, 0, 0));
    EXPECT_THAT(SkillFanControl::GetHintAngArr(0, 30), ElementsAre(0));
}

}  // namespace
