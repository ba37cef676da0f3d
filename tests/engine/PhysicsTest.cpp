/*
 * Drives the physics through small scenes of a hero, monsters, walls and trigger zones, and checks
 * where nodes end up and which contacts they are told of. A Witness on a node writes its contacts
 * into one list held by the fixture; listen() runs some frames, then hands the list over and
 * empties it, so a check covers what was heard since the last one. The hero and both monsters
 * reach 1 unit sideways and a wall's face lies 0.1 from its middle, from which the resting places
 * beside walls follow.
 */
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr float kNear = 2 * Physics::kRestingDepth;

/// Writes down what its node touches.
struct Witness : Component {
    explicit Witness(std::vector<std::string>& heard) : heard(heard) {}

    void onTriggerEnter(Collider& other) override {
        note("enters", other);
        // The note is written first, so the contact is on record even when the reaction throws or
        // destroys the other node.
        if (reaction)
            reaction(other);
    }
    void onTriggerExit(Collider& other) override { note("leaves", other); }
    void onCollisionEnter(Collider& other) override { note("bumps", other); }
    void note(const char* verb, Collider& other) {
        heard.push_back(fmt::format("{} {} {}", node().name, verb, other.node().name));
    }

    std::vector<std::string>& heard;
    std::function<void(Collider&)> reaction;
};

class PhysicsTest : public EngineTest {
protected:
    // `components` is spliced in as bare members without braces; it must hold at least one, since
    // the comma before it is already written.
    static Node& place(const char* name, Vec3 position, std::string_view components) {
        Node& node = make(fmt::format(R"({{"name": "{}", {}}})", name, components));
        node.setPosition(position);
        return node;
    }
    static Node& hero(Vec3 at) {
        return place("hero", at, R"("CapsuleCollider": {"radius": 1, "height": 4, "center": [0, 2, 0]},
                                    "CharacterMover": {})");
    }
    // Scaled by 0.4, the capsule has a radius of 1 and a height of 3.2, and its centre at 1.6 puts
    // its foot on y = 0.
    static Node& monkey(Vec3 at) {
        return place("monkey", at, R"("scale": 0.4, "Body": {},
                                      "CapsuleCollider": {"radius": 2.5, "height": 8, "center": [0, 4, 0]})");
    }
    // Scaled by 0.4, the box is 2 wide and 7.6 high, and with its centre at 3.6 it reaches 0.2
    // below y = 0.
    static Node& bear(Vec3 at) {
        return place("bear", at,
                     R"("scale": 0.4, "Body": {}, "BoxCollider": {"size": [5, 19, 5], "center": [0, 9, 0]})");
    }
    /// Thin and only knee-high; it runs along z unless it is turned.
    static Node& wall(Vec3 at, float yaw = 0) {
        Node& node = place("wall", at, R"("scale": [1, 1, 60], "BoxCollider": {"size": [0.2, 1, 1]})");
        node.setRotation(fromYaw(yaw));
        return node;
    }
    static Node& zone(const char* name, Vec3 at) {
        return place(name, at, R"("SphereCollider": {"radius": 2, "trigger": true})");
    }
    static void move(Node& node, Vec3 displacement) { node.require<CharacterMover>().move(displacement); }
    static Collider& colliderOf(Node& node) { return node.require<Collider>(); }

    Witness& watch(Node& node) { return node.add<Witness>(heard); }
    /// What was heard in the next few steps.
    std::vector<std::string> listen(int steps = 3) {
        frames(steps);
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, ATriggerIsEnteredOnceByBothSidesWhateverBringsThemTogether) {
    const std::pair<const char*, std::function<void(Node&, Node&)>> ways[] = {
        {"a written position",
         [](Node&, Node& blast) {
             blast.setPosition({1, 0, 0});
         }},
        {"a tween",
         [](Node&, Node& blast) {
             blast.moveTo({1, 0, 0}, 0.1f);
         }},
        {"a move",
         [](Node& dog, Node&) {
             move(dog, {9, 0, 0});
         }},
        {"a larger radius", [](Node&, Node& blast) { blast.require<SphereCollider>().setRadius(11); }},
        {"a larger scale",
         [](Node&, Node& blast) {
             // Only y grows, yet the zone has to reach along x: a sphere takes its largest axis, 2
             // * 6 = 12, which covers the 10 to the hero.
             blast.setLocalScale({1, 6, 1});
         }},
        {"two triggers",
         [](Node& dog, Node&) {
             colliderOf(dog).setTrigger(true);
             move(dog, {9, 0, 0});
         }},
        {"two colliders on one node",
         [](Node& dog, Node& blast) {
             blast.add<BoxCollider>().setTrigger(true);
             move(dog, {9, 0, 0});
         }},
    };
    for (const auto& [way, bringTogether] : ways) {
        SCOPED_TRACE(way);
        Node& dog = watch(hero(kZero)).node();
        Node& blast = watch(zone("blast", {10, 0, 0})).node();
        // Silence is expected here on later passes too, so clearing the scene may not tell of
        // contacts that end with it.
        EXPECT_THAT(listen(), IsEmpty());
        bringTogether(dog, blast);
        EXPECT_THAT(listen(10), UnorderedElementsAre("hero enters blast", "blast enters hero"));
        scene().clear();
    }
}

TEST_F(PhysicsTest, ATriggerSwitchedOnAroundAStandingHeroFiresEachTime) {
    Node& dog = hero(kZero);
    Node& blast = watch(zone("blast", {1, 0, 0})).node();
    colliderOf(blast).setEnabled(false);
    EXPECT_THAT(listen(), IsEmpty());

    colliderOf(blast).setEnabled(true);
    EXPECT_THAT(listen(), ElementsAre("blast enters hero"));
    // Off and on within one frame starts a new contact: the enter comes again, with no leave
    // before it.
    blast.hide();  // as a pool does, within one frame
    blast.show();
    EXPECT_THAT(listen(), ElementsAre("blast enters hero"));
    move(dog, {-5, 0, 0});
    EXPECT_THAT(listen(), ElementsAre("blast leaves hero"));
    move(dog, {5, 0, 0});
    EXPECT_THAT(listen(), ElementsAre("blast enters hero"));
}

TEST_F(PhysicsTest, ARollMeetsATriggerItCrossesInOneStepButAPlacementDoesNot) {
    Node& dog = watch(hero(kZero)).node();
    place("line", {7, 0, 0}, R"("BoxCollider": {"size": [0.1, 10, 10], "trigger": true})");
    frames();
    // The line spans 6.95 to 7.05 while the hero covers -1 to 1 before the move and 14 to 16 after
    // it, so neither end position overlaps it; the path between has to be swept.
    move(dog, {15, 0, 0});
    EXPECT_THAT(listen(), ElementsAre("hero enters line", "hero leaves line"));

    dog.require<Body>().teleport(kZero);
    EXPECT_THAT(listen(), IsEmpty());
    dog.setPosition({100, 0, 0});
    EXPECT_THAT(listen(), IsEmpty());
}

TEST_F(PhysicsTest, TheHeroMovesExactlyAndSlidesAlongAWallAsOneCollision) {
    Node& dog = watch(hero(kZero)).node();
    wall({5.1f, 0, 0});
    move(dog, {0.3f, 0, -0.7f});
    EXPECT_EQ(dog.position(), Vec3(0.3f, 0, -0.7f));

    for (int step = 0; step < 40; ++step) {
        move(dog, {0.3f, 0, 0.3f});
        frames();
    }
    // The wall's face at 5 holds the radius of 1 back at x = 4, while z goes on freely: -0.7 + 40
    // * 0.3 = 11.3. All the pushes against the wall count as one bump.
    expectNear(dog.position(), {4, 0, 11.3f}, kNear);
    EXPECT_THAT(listen(), ElementsAre("hero bumps wall"));
}

TEST_F(PhysicsTest, NoMoveHoweverLongSqueezesTheHeroOutOfASharpCorner) {
    Node& dog = hero({0, 0, -20});
    wall(kZero, 15);
    wall(kZero, -15);
    for (const float length : {0.4f, 6.f, 300.f}) {
        for (int step = 0; step < 60; ++step)
            move(dog, {0, 0, length});
        // The walls cross at the origin, and the hero's axis stays 0.1 + 1 = 1.1 from both middle
        // lines, which holds him 1.1 / sin(15 degrees) = 4.25 before the crossing, even when a
        // step of 300 aims far past it.
        expectNear(dog.position(), {0, 0, -1.1f / std::sin(glm::radians(15.f))}, 0.3f);
    }
}

TEST_F(PhysicsTest, MonstersBarTheHeroUnlessHeIsATriggerAndWallsAlways) {
    Node& dog = watch(hero(kZero)).node();
    Node& blocker = bear({5, 0, 0});
    wall({12.1f, 0, 0});
    move(dog, {20, 0, 0});
    EXPECT_THAT(listen(), ElementsAre("hero bumps bear"));
    expectNear(dog.position(), {3, 0, 0}, kNear);
    expectNear(blocker.position(), {5, 0, 0}, kNear);

    colliderOf(dog).setTrigger(true);
    move(dog, {20, 0, 0});
    // A single frame, because the hero has gone through the bear and a longer wait could add that
    // he leaves it. The wall is told as an enter although it still stops him, at 12.1 - 0.1 - 1 =
    // 11.
    EXPECT_THAT(listen(1), UnorderedElementsAre("hero enters bear", "hero enters wall"));
    expectNear(dog.position(), {11, 0, 0}, kNear);
    expectNear(blocker.position(), {5, 0, 0}, kNear);
}

TEST_F(PhysicsTest, AMonsterWalkingIntoTheHeroIsPushedOutAndDoesNotShoveHim) {
    Node& dog = hero(kZero);
    Node& pest = watch(monkey({3, 0, 0})).node();
    for (int step = 0; step < 30; ++step) {
        pest.setPosition(pest.position() - Vec3{0.2f, 0, 0});
        // Moving by nothing gives the overlapping monkey a chance to push the hero in each step;
        // he must stay exactly in place while it rests at 1 + 1 = 2.
        move(dog, kZero);
        frames();
    }
    EXPECT_EQ(dog.position(), kZero);
    expectNear(pest.position(), {2, 0, 0}, kNear);
    EXPECT_THAT(listen(), ElementsAre("monkey bumps hero"));
}

TEST_F(PhysicsTest, NoFrameShowsAMonsterBeyondAWallWhateverItsColliderIsSetTo) {
    framesPerSecond = 144;
    const std::function<void(Collider&)> settings[] = {[](Collider&) {}, [](Collider& c) { c.setTrigger(true); },
                                                       [](Collider& c) { c.setEnabled(false); }};
    wall({5.1f, 0, 0});
    for (const auto& spawn : {monkey, bear}) {
        for (const auto& set : settings) {
            Node& charger = spawn(kZero);
            set(colliderOf(charger));
            frames(3);
            // The target lies far behind the wall and is due within 8 frames; x must be cut off at
            // 4 while z still reaches 6, be the collider solid, a trigger or switched off.
            charger.moveTo({30, 0, 6}, 0.05f);
            for (int frame = 0; frame < 20; ++frame) {
                frames();
                ASSERT_LT(charger.position().x, 4 + kNear);
            }
            expectNear(charger.position(), {4, 0, 6}, kNear);
            charger.destroyNow();
        }
    }
}

TEST_F(PhysicsTest, AMonsterFromThePoolAppearsWhereItIsPut) {
    wall({5, 0, 0});
    Node& pooled = monkey(kZero);
    frames();
    pooled.hide();
    pooled.show();
    // Hiding and showing must make the body forget its old place; otherwise this write would be a
    // walk from 0 to 10, stopped by the wall at 5 - 0.1 - 1 = 3.9.
    pooled.setPosition({10, 0, 0});
    frames();
    EXPECT_EQ(pooled.position(), Vec3(10, 0, 0));
}

TEST_F(PhysicsTest, ACrowdSpawnedOnOneSpotSpreadsOnTheGroundInsideTheWallsAlikeInEveryRun) {
    const auto pressIntoCorner = [&] {
        wall({4, 0, 0});
        wall({0, 0, 4}, 90);
        std::vector<Node*> crowd;
        crowd.reserve(24);
        for (int i = 0; i < 24; ++i)
            crowd.push_back(i % 4 ? &monkey(kZero) : &bear(kZero));
        for (int step = 0; step < 100; ++step) {
            for (Node* monster : crowd)
                monster->setPosition(monster->position() + Vec3{0.2f, 0, 0.2f});
            frames();
        }
        play(2);
        std::vector<Vec3> positions;
        positions.reserve(crowd.size());
        for (Node* monster : crowd)
            positions.push_back(monster->position());
        // The places are copied out first because the nodes die here; the second run needs an
        // empty scene.
        scene().clear();
        return positions;
    };
    const std::vector<Vec3> positions = pressIntoCorner();
    for (size_t i = 0; i < positions.size(); ++i) {
        EXPECT_EQ(positions[i].y, 0);
        // The walls allow a centre up to 4 - 0.1 - 1 = 2.9, and two neighbours stand about 1 + 1 =
        // 2 apart; both limits leave 0.1 of slack.
        EXPECT_LT(std::max(positions[i].x, positions[i].z), 3);
        for (size_t j = 0; j < i; ++j)
            EXPECT_GT(glm::distance(positions[i], positions[j]), 1.9f);
    }
    // Compared without tolerance: the same start must give the same places again, even though all
    // 24 begin on one spot with no direction to part in.
    EXPECT_EQ(pressIntoCorner(), positions);
}

TEST_F(PhysicsTest, AHookMayChangeAnythingAndContactsItCancelsAreDropped) {
    Witness& dog = watch(hero(kZero));
    Node& first = zone("first", {1, 0, 0});
    Node& doomed = zone("doomed", {-2.5f, 0, 0});
    Node& blinking = zone("blinking", {0, 0, 2.5f});
    zone("throwing", {0, 0, -2.5f});
    zone("last", {0, 5, 0});
    dog.reaction = [&](Collider& other) {
        if (other.node().name == "throwing")
            throw std::runtime_error("ouch");
        if (&other.node() != &first)
            return;
        // Other contacts of the same step are still waiting to be told: the one with doomed is
        // dropped for good, the one with blinking is dropped and found anew in a later step, and
        // spawned is met later as well.
        first.destroyNow();
        doomed.destroyNow();
        colliderOf(blinking).setEnabled(false);
        colliderOf(blinking).setEnabled(true);
        zone("spawned", kZero);
        dog.node().add<BoxCollider>();
        move(dog.node(), {0.1f, 0, 0});
    };
    EXPECT_THAT(listen(1), ElementsAre("hero enters first", "hero enters throwing", "hero enters last"));
    EXPECT_THAT(listen(), ElementsAre("hero enters blinking", "hero enters spawned"));
    EXPECT_THAT(takeExceptions(), ElementsAre("ouch"));
}

TEST_F(PhysicsTest, ARayGivesAllHitsNearestFirstWithoutTheCollidersAroundItsOrigin) {
    hero({0, -1, 0});
    wall({8.1f, 0, 0});
    zone("zone", {5, 0, 0});
    wall({-3, 0, 0});
    wall({101, 0, 0});
    colliderOf(wall({2, 0, 0})).setEnabled(false);

    // The direction is 3 long, yet distances are in world units: 5 - 2 = 3 and 8.1 - 0.1 = 8. Left
    // out are the hero around the origin, the wall behind it, the disabled one and the one whose
    // face is at 100.9, past the limit.
    const auto hits = Physics::get().raycastAll(kZero, {3, 0, 0}, 100);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->node().name, "zone");
    EXPECT_NEAR(hits[0].distance, 3, 0.01f);
    EXPECT_NEAR(hits[1].distance, 8, 0.001f);
    expectNear(hits[1].point, {8, 0, 0});
    EXPECT_THAT(Physics::get().raycastAll(kZero, kZero, 100), IsEmpty());

    Collider& far = colliderOf(wall({20, 0, 0}));
    EXPECT_NEAR(far.rayDistance(kZero, {3, 0, 0}, 100).value(), 19.9f, 0.001f) << "it does not stop at the nearer wall";
    EXPECT_FALSE(far.rayDistance(kZero, {3, 0, 0}, 19));
}

TEST_F(PhysicsTest, ScalingToNothingBreaksNothing) {
    Node& dog = hero(kZero);
    wall({3, 0, 0});
    // Colliders without extent leave no size to divide by; a NaN from one of them could spread
    // into the hero's final position.
    monkey(kZero).setLocalScale(0);
    bear(kZero).setLocalScale(0);
    zone("speck", kZero).setLocalScale(0);
    frames(2);
    dog.setLocalScale(0);
    move(dog, {0, 0, 1});
    frames(2);
    expectNear(dog.position(), {0, 0, 1}, 0.05f);
}

}  // namespace
