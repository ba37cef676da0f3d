/*
 * Plays the hero through walks, combos, lunges, rolls, the ultimate, death and the ways between
 * levels, at 30 and at 144 frames a second. A test gives him an order, moves the game's clock on
 * with play(), frames() or secondsUntil(), and then compares places, times, hits and clips.
 * Physics runs in fixed steps that do not line up with the frames, so measured times are compared
 * within slack(). Monsters come from dummy() and do nothing themselves, so what happens to them is
 * the hero's doing.
 */
#include "CombatTest.h"
#include "combat/hero/PathFollower.h"
#include "config/tables/SkillTables.h"
#include "core/events/EventMgr.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Every case runs at several frame rates, and must give the same numbers.
struct HeroTest : CombatTest, testing::WithParamInterface<int> {
    // Set in the constructor, so that it holds before SetUp() starts the fight.
    HeroTest() { framesPerSecond = GetParam(); }

    /// What one physics step more or less, and one frame, may change.
    double slack() const { return 0.021 + 1.0 / framesPerSecond; }

    // Counts in the game's clock and gives 0 if the condition already holds. It gives up after 20
    // seconds, so a condition that never comes true shows as a wrong time and not as a test that
    // hangs.
    double secondsUntil(const std::function<bool()>& condition) {
        const double start = GameTime::get().now();
        while (!condition() && GameTime::get().now() < start + 20)
            frames();
        return GameTime::get().now() - start;
    }
    bool stands() const { return hero->curAniState == LivingItem::kStand; }

    /// Two hops over nine way points, from the origin to a level whose entrance lies 120 ahead.
    PathFollower& startJump() {
        // The squared sine gives the heights 0, 6, 12, 6, 0, 6, 12, 6, 0 at steps of 12 along z,
        // so he takes off at 0, touches down at 48 and lands at 96.
        Node& map = make(R"j({"name": "Lv2", "PathTrack": {}, "children": [
            {"each": 9, "name": "point", "position": [0, "=12 * sin(45 * ($i - 1)) * sin(45 * ($i - 1))", "=12 * ($i - 1)"]},
            {"name": "enter", "position": [0, 0, 120], "BoxCollider": {"size": 4, "trigger": true}}]})j");
        std::vector<Ref<Node>> points = map.childList();
        // The last child is the entrance, which is not a way point.
        points.pop_back();
        std::vector<Vec3> places;
        places.reserve(points.size());
        for (const Ref<Node>& point : points)
            places.push_back(point->position());
        map.require<PathTrack>().setPath(BezierPath(places, false));

        PathFollower& follower = hero->GetPathFollower();
        follower.followPath = map.require<PathTrack>();
        follower.SetPoints(points);
        arena->isGoNexting = true;
        // Comes last, once the follower has its track and its points and the arena knows that he
        // is on his way to the next level.
        hero->StartCurve();
        return follower;
    }
};
INSTANTIATE_TEST_SUITE_P(Fps, HeroTest, testing::Values(30, 144), testing::PrintToStringParamName());

TEST_P(HeroTest, WalksAtHisSpeedAndStopsAtTheWall) {
    arena->stick = kRight;
    play(1);
    expectNear(hero->position(), kRight * CfgCharacters::byId(1).move_speed, 0.4f);
    play(2);
    // The wall's face is at 30, and his body keeps his centre 2 away from it.
    expectNear(hero->position(), {28, 0, 0}, 0.1f);
}

TEST_P(HeroTest, AFullComboHitsInFrontAndThenAllAround) {
    ArmyItem &ahead = dummy({0, 0, 6}), &behind = dummy({0, 0, -6.5f});
    hero->HeroAttackMonster();
    // Just before the fourth segment, the spin, which starts at 0.9. The three blows so far reach
    // only what is in front; the remaining 1.6 seconds complete the combo's 2.4.
    play(0.8);
    EXPECT_EQ(arena->charges, 3);
    EXPECT_EQ(lostHp(behind), 0);
    EXPECT_NEAR(secondsUntil([&] { return stands(); }), 1.6, slack());
    EXPECT_GT(lostHp(behind), 0);
    EXPECT_GT(lostHp(ahead), lostHp(behind));
}

TEST_P(HeroTest, TheSegmentsOfAComboStartOnTheirBeatAndTheSpinHitsThreeTimes) {
    dummy({0, 0, 6}, 1000, CfgMonsters::find(&CfgMonsters::unit_type, int(ArmyItem::Rank::Elite))->id);  // stays put
    std::vector<std::pair<std::string, double>> clips;
    const double start = GameTime::get().now();
    hero->HeroAttackMonster();
    while (GameTime::get().now() < start + 3) {
        frames();
        // A clip is noted only when it differs from the last one, together with the time at which
        // it was first seen.
        if (clips.empty() || clips.back().first != hero->animator().clipName())
            clips.emplace_back(hero->animator().clipName(), GameTime::get().now() - start);
    }
    const std::vector<std::pair<std::string, double>> beats{
        {"attack1", 0}, {"attack2", 0.3}, {"attack3", 0.6}, {"attack4", 0.9}, {"stand", 2.4}};
    ASSERT_EQ(clips.size(), beats.size());
    for (size_t i = 0; i < beats.size(); ++i) {
        EXPECT_EQ(clips[i].first, beats[i].first);
        EXPECT_NEAR(clips[i].second, beats[i].second, slack()) << beats[i].first;
    }
    // The first three segments hit once each, and the spin as often as its row says.
    EXPECT_EQ(arena->charges, 3 + CfgSkillMelee::byId(4).dmg_count);
}

TEST_P(HeroTest, TheSpinHitsAllAroundEvenAsItsKillsSpawnAWave) {
    dummy({0, 0, 6});
    for (const float x : {-6.0f, 6.0f})
        dummy({x, 0, 0}, 0.01f);
    // A kill by the spin puts a new monster into the list that the spin is going through. Both
    // victims must still be hit, and the last newcomer must not.
    arena->onKill = [&] { dummy({0, 0, -20.0f * float(arena->kills)}); };
    hero->HeroAttackMonster();
    play(1.2);
    EXPECT_EQ(arena->kills, 2);
    EXPECT_EQ(lostHp(*arena->armyItems.back()), 0);
}

TEST_P(HeroTest, AStoppedComboIsTakenUpWhereItEnded) {
    dummy({0, 0, 4.5f});
    // The stop comes during the second segment, which runs from 0.3 to 0.6. That segment plays
    // out, so he stands 0.2 seconds later with two blows struck.
    attackFor(0.4);
    EXPECT_NEAR(secondsUntil([&] { return stands(); }), 0.2, slack());
    EXPECT_EQ(arena->charges, 2);
    arena->armyItems[0]->node().setPosition({0, 0, 6});
    hero->HeroAttackMonster();
    frames();
    // Two segments were done, so the next attack goes on with the third and does not start from
    // the first.
    EXPECT_EQ(hero->animator().clipName(), "attack3");
}

TEST_P(HeroTest, HeLungesAtAMonsterInViewAndWalksToOneBeyond) {
    ArmyItem& monster = dummy({0, 0, 17});
    hero->HeroAttackMonster();
    secondsUntil([&] { return hero->IsAttacking(); });
    // From 17 away he lands about 9 short of the monster. A single blow of 0.3 seconds follows,
    // not a full combo.
    EXPECT_NEAR(hero->position().z, 8, 0.9f);
    EXPECT_NEAR(secondsUntil([&] { return stands(); }), 0.3, slack());

    // From z 8 this is 28 away, too far for a lunge, so he has to run there first.
    monster.node().setPosition({0, 0, -20});
    hero->HeroAttackMonster();
    EXPECT_TRUE(hero->isFindAm);
    EXPECT_EQ(hero->curAniState, TufkaItem::kRun);
}

TEST_P(HeroTest, FromNearByHeSlidesInWhileTheFullComboBegins) {
    const float reach = CfgCharacters::byId(1).range;
    dummy({0, 0, reach + 3.5f});
    hero->HeroAttackMonster();
    EXPECT_EQ(hero->curAniState, TufkaItem::kCombo);
    play(0.2);
    // The slide covers 0.8 of the 3.5 that he lacks, which is 2.8, in the first 0.2 seconds.
    EXPECT_NEAR(hero->position().z, 0.8f * 3.5f, 0.3f);
    EXPECT_FALSE(hero->isViewDash);
    // With the 0.2 already played this makes 2.4, a whole combo: its time ran from the start of
    // the slide.
    EXPECT_NEAR(secondsUntil([&] { return stands(); }), 2.2, slack());
}

TEST_P(HeroTest, ARollOutOfAStoppedComboPlaysOut) {
    dummy({0, 0, 6});
    hero->SetConfigData(0.5f, 15);
    // The stopped segment would end at 0.6, in the middle of the roll of half a second that begins
    // shortly after 0.36. That end must not make him stand early.
    attackFor(0.36);
    frames();
    hero->PlaySprint();
    EXPECT_NEAR(secondsUntil([&] { return stands(); }), 0.5, slack()) << "the end of the combo cut it short";
    EXPECT_FALSE(hero->isAtking);
}

TEST_P(HeroTest, ARollCallsOffALunge) {
    ArmyItem& monster = dummy({0, 0, 17});
    hero->HeroAttackMonster();
    play(0.06);
    hero->node().setRotation(fromYaw(180));
    hero->PlaySprint();
    // The combo is expected not to come at all, so the wait normally runs to its limit of 20
    // seconds; a strike within the first would mean that the lunge had gone on.
    EXPECT_GT(secondsUntil([&] { return hero->curAniState == TufkaItem::kCombo; }), 1) << "he turned back to strike";
    EXPECT_TRUE(stands());
    EXPECT_LT(hero->position().z, 0);
    EXPECT_EQ(lostHp(monster), 0);
}

// A roll moves in physics steps, so it has to end on one: its time of 0.26 s is thirteen steps of 14 x 0.08, from
// wherever between two steps the flick comes.
TEST_P(HeroTest, ARollTakesAsManyStepsAtAnyFrameRate) {
    hero->SetConfigData(0.26f, 14);
    for (int roll = 0; roll < 4; ++roll) {
        // He turns round for each roll. Two rolls of 14.56 in one direction would take him into
        // the wall.
        hero->node().setRotation(fromYaw(180.0f * float(roll)));
        const Vec3 start = hero->position();
        hero->PlaySprint();
        play(0.5);
        EXPECT_NEAR(glm::distance(hero->position(), start), 13 * 1.12f, 0.01f) << "roll " << roll;
        EXPECT_TRUE(stands());
        frames();  // the next flick comes at another moment between two steps
    }
}

TEST_P(HeroTest, ARollStopsShortOfAWallAhead) {
    hero->node().setPosition({0, 0, 24});  // 6 from the wall's face
    hero->PlaySprint();
    play(0.3);
    // He covers 0.4 of the 6 that separate him from the wall, so he ends near 26.4.
    EXPECT_NEAR(hero->position().z, 24 + 0.4f * 6, 0.3f);
}

TEST_P(HeroTest, ARollPassesThroughMonstersAndLeavesThemAllSolid) {
    arena->isCrtCloPos = false;
    // With a radius of 2 each, the two bodies leave a gap of 0.2, so he has to pass through both
    // at once, and both must be solid again afterwards.
    ArmyItem &left = dummy({-2.1f, 0, 5}), &right = dummy({2.1f, 0, 5});
    hero->SetConfigData(0.2f, 15);
    hero->PlaySprint();
    play(0.3);
    // Ten physics steps of 1.2 each, from 0.2 seconds at speed 15.
    EXPECT_NEAR(hero->position().z, 12, 1.3f);
    EXPECT_TRUE(stands());
    EXPECT_TRUE(left.node().require<Collider>().enabled() && right.node().require<Collider>().enabled());
    EXPECT_FALSE(hero->node().require<Collider>().isTrigger());
}

TEST_P(HeroTest, ATapOnTheWalkIntoALevelStartsNoCombo) {
    ArmyItem& monster = dummy({0, 0, 6});
    arena->isGoNexting = true;
    attackFor(0.5);
    play(2);
    EXPECT_EQ(lostHp(monster), 0);
    EXPECT_EQ(arena->resumes, 0) << "the end of a combo has sent him on to the exit";
}

TEST_P(HeroTest, ALevelThatEndsWhileHeRollsOutOfAComboStillSendsHimOn) {
    dummy({0, 0, 6});
    hero->HeroAttackMonster();
    frames(2);
    // The roll cuts the combo off before the level ends. The resume that would come with the end
    // of the combo must still happen, and once only.
    hero->PlaySprint();
    arena->isGoNexting = true;
    play(0.2);
    EXPECT_EQ(arena->resumes, 1);
    EXPECT_FALSE(hero->isAtking);
}

TEST_P(HeroTest, TheUltimateHitsEveryoneEvenAsItsKillsSpawnAWave) {
    dummy({10, 0, 10}, 0.01f);
    dummy({-10, 0, 10}, 0.01f);
    // Stands 25 behind him, to show that the ultimate spares nobody for distance or direction.
    ArmyItem& tough = dummy({0, 0, -25});
    arena->onKill = [&] { dummy({float(arena->kills) * 6, 0, 20}); };
    hero->PlayCriAtk();
    EXPECT_NEAR(secondsUntil([&] { return lostHp(tough) > 0; }), 1.3, slack());
    EXPECT_EQ(arena->kills, 2);
    // Read straight after the first strike, while the newcomers have had no later one to suffer
    // from.
    EXPECT_EQ(lostHp(*arena->armyItems.back()), 0);
    // With the 1.3 seconds before the first strike this makes 5 for the whole ultimate.
    EXPECT_NEAR(secondsUntil([&] { return !hero->isCriing(); }), 3.7, slack());
    EXPECT_EQ(arena->charges, 0);
    EXPECT_TRUE(stands());
}

TEST_P(HeroTest, TheUltimateStrikesAsOftenAndAsLateAsItsRowSays) {
    const CfgAceSkill& row = CfgAceSkill::byId(1);
    ArmyItem& monster = dummy({0, 0, 10});
    std::vector<double> strikes;
    const double start = GameTime::get().now();
    hero->PlayCriAtk();
    // Watches for a second longer than the ultimate lasts, so that a strike too many would be
    // counted as well.
    for (int lost = 0; GameTime::get().now() < start + arena->playerCriTm + 1;) {
        frames();
        if (lostHp(monster) != lost) {
            lost = lostHp(monster);
            strikes.push_back(GameTime::get().now() - start);
        }
    }
    ASSERT_EQ(strikes.size(), size_t(row.times));
    for (size_t i = 0; i < strikes.size(); ++i)
        EXPECT_NEAR(strikes[i], 1.3 + double(i) * row.rate, slack()) << i;
}

TEST_P(HeroTest, HeDiesIsOfferedAReviveAndComesBackGuarded) {
    hero->OnAttack({.amount = -1e9f});
    EXPECT_NEAR(secondsUntil([&] { return arena->reviveOffers == 1; }), 2.5, slack());
    hero->Revive();
    // Guards are kept apart by their source, so ending that of the ultimate must leave the
    // revive's in force.
    hero->SetInvincible(TufkaItem::Guard::Ultimate, false);
    hero->OnAttack({.amount = -100});
    EXPECT_EQ(lostHp(*hero), 0);
    EXPECT_NEAR(secondsUntil([&] { return !hero->isInvinc(); }), 1.5, slack());

    hero->OnAttack({.amount = -1e9f});
    // Once the fight is being settled, a second death brings no new offer. Three seconds outlast
    // the 2.5 after which it would come.
    arena->isGoSettle = true;
    play(3);
    EXPECT_EQ(arena->reviveOffers, 1);
}

TEST_P(HeroTest, HeFallsWhereHeIsStruckDownEvenInALunge) {
    dummy({0, 0, 17});
    hero->HeroAttackMonster();
    frames();
    hero->OnAttack({.amount = -1e9f});
    // Taken right after the fatal blow: the lunge that was under way must carry him no further.
    const Vec3 fallen = hero->position();
    play(0.5);
    expectNear(hero->position(), fallen);
}

TEST_P(HeroTest, HeYelpsAtABlowThatHeSurvivesAndOnlyDiesAtOneThatFellsHim) {
    hero->OnAttack({.amount = -100});
    EXPECT_THAT(sounds(), ElementsAre("hero_hurt"));
    hero->OnAttack({.amount = -1e9f});
    // The list holds the sounds of the whole test, so the fatal blow has added one sound and no
    // second yelp.
    EXPECT_THAT(sounds(), ElementsAre("hero_hurt", "hero_die"));
}

TEST_P(HeroTest, TheWalkBetweenLevelsAnswersEachTriggerOnce) {
    Node& map = make(R"({"name": "Lv1", "children": [
        {"each": [{"n": "Trig_Enter_3", "z": 5}, {"n": "Trig_Skil", "z": 9}, {"n": "Trig_Skill2", "z": 12},
                  {"n": "enter", "z": 20}],
         "name": "$n", "position": [0, 0, "$z"], "BoxCollider": {"size": [9, 9, 1], "trigger": true}}]})");
    std::vector<int> entered;
    EventMgr::AddListener(EventTypes::EnterLv, *arena, [&](int level) { entered.push_back(level); });
    arena->isGoNexting = true;
    hero->MoveTowardTarget(map.at("enter"));
    play(2);
    EXPECT_TRUE(stands() && !arena->isGoNexting);
    // The walk crosses two skill triggers, at 9 and 12, yet only one pick is offered.
    EXPECT_EQ(arena->skillPicks, 1);

    // Shown again and crossed a second time on the way back, the entrance trigger must not
    // announce its level again.
    map.at("Trig_Enter_3").show();
    arena->stick = -kForward;
    play(1);
    EXPECT_THAT(entered, ElementsAre(3));
}

TEST_P(HeroTest, TheWayOutOfALevelIsAnnouncedOnceAndEndsTheWalk) {
    Node& map = make(R"({"name": "Lv1", "children": [
        {"each": [{"n": "Trig_Exit_2", "z": 5}, {"n": "enter", "z": 20}],
         "name": "$n", "position": [0, 0, "$z"], "BoxCollider": {"size": [9, 9, 1], "trigger": true}}]})");
    std::vector<int> left;
    EventMgr::AddListener(EventTypes::ExitLv, *arena, [&](int level) { left.push_back(level); });
    int arrivals = 0;
    arena->isGoNexting = true;
    hero->MoveTowardTarget(map.at("enter"), [&] { ++arrivals; });
    play(2);
    EXPECT_THAT(left, ElementsAre(2));
    // The walk ends at the exit trigger, far short of its target at 20, and still reports its
    // arrival once.
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(arena->isGoNexting);
    EXPECT_LT(hero->position().z, 10) << "the walk went on past the way out";
    EXPECT_FALSE(map.at("Trig_Exit_2").active());
}

TEST_P(HeroTest, AJumpSurvivesADoublePauseAndEndsWithTheWalkIn) {
    PathFollower& follower = startJump();
    play(0.2);
    EXPECT_GT(hero->position().y, 5);

    // Pausing sets a state and keeps no count, so one resume undoes two pauses.
    for (const bool paused : {true, true, false})
        follower.SetPausedState(paused);
    EXPECT_LT(secondsUntil([&] { return stands(); }), 3);
    // The entrance's box begins at 118 and his body reaches 2 ahead, so the walk ends with him at
    // 116.
    expectNear(hero->position(), {0, 0, 116}, 0.6f);
}

// The roll on landing goes on until the walk into the level begins, as nothing may make him stand while he travels.
TEST_P(HeroTest, AJumpHopsAtItsWayPointsRestsOnALandingAndEndsInARoll) {
    const PathFollower& follower = startJump();
    std::vector<std::string> clips;
    double rest = 0;
    while (!stands()) {
        frames();
        // Adds up the frames in which he is in the jump but does not move, which is the rest on
        // the landing between the two hops.
        if (hero->curAniState == TufkaItem::kPathJump && follower.speed() == 0)
            rest += 1.0 / framesPerSecond;
        if (clips.empty() || clips.back() != hero->animator().clipName())
            clips.push_back(hero->animator().clipName());
    }
    EXPECT_THAT(clips, ElementsAre("stand", "jump_2", "jump_3", "jump_1", "jump_2", "jump_3", "roll", "run", "stand"));
    EXPECT_NEAR(rest, 0.15, slack());
}

}  // namespace
