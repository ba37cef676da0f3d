/*
 * Checks how touches on the stick move the hero, how the stick turns a finger's travel into a
 * direction, and how shadow planes are set. The touches differ in travel and in frames held: a
 * short one with little travel is a tap and seeks a monster, a quick long one is a roll, and a
 * held one walks. The stick's own settings are tried on small joysticks built for the purpose,
 * apart from the fight's.
 */
#include "engine/render/shapes/Model.h"
#include "level/LevelTest.h"
#include "level/UILevelMgr.h"
#include "level/stick/DynamicJoystick.h"

using namespace engine;

namespace {

class StickTest : public LevelTest {
protected:
    void SetUp() override {
        // Two elites, so a tap has a target, and kill(2) empties the field.
        startFight({"3,0"});
        start = hero().position();
    }
    static Joystick& stick() { return *UILevelMgr::instance->fixedJoystick; }

    Vec3 start{0};
};

TEST_F(StickTest, ATapTakesTheHeroToTheNearestMonsterForABlowAndThenEnds) {
    touch({10, 0}, 2);
    EXPECT_FALSE(hero().IsSprinting());
    // The ultimate's charge rises above 0 once a blow has landed, which serves here as the sign
    // that the hero got there.
    EXPECT_TRUE(playUntil([] { return fight().ultimate.curSklVal() > 0; }, 4));
    play(3);
    EXPECT_FALSE(stick().IsConClick);
    EXPECT_FALSE(hero().isAtking);
}

TEST_F(StickTest, TheHeroStopsWhenTheLastMonsterFallsBeforeHeGetsThere) {
    touch({0, 0}, 2);
    frames(2);
    // The hero must still be on his way here, or the kills below would not interrupt anything.
    ASSERT_TRUE(fight().IsHeroFinding());
    kill(2);
    play(0.5);
    EXPECT_FALSE(stick().IsConClick);
    EXPECT_EQ(hero().curAniState, LivingItem::kStand);
}

TEST_F(StickTest, AFlickRollsItsOwnWayEvenWithinOneFrame) {
    // With 0 frames between press and release, the stick sees the whole flick in one frame and
    // must still tell its direction. The roll covers about 14 units to the left.
    touch({-100, 0}, 0);
    EXPECT_TRUE(hero().IsSprinting());
    EXPECT_FALSE(stick().IsConClick);
    play(0.5);
    expectNear(hero().position(), start - 14.0f * kRight, 1.5f);
}

TEST_F(StickTest, AHoldWalksUntilTheFingerLiftsAndASlightPushDoesNot) {
    // 20 pixels held for 30 frames is too long for a tap and too slight for a walk, so the hero
    // stays put.
    touch({20, 0}, 30);
    expectNear(hero().position(), start);

    touch({0, -300}, 30);
    const Vec3 end = hero().position();
    EXPECT_LT(end.z, start.z - 5);
    EXPECT_NEAR(end.x, start.x, 1e-3);
    play(0.3);
    expectNear(hero().position(), end);
    EXPECT_EQ(hero().curAniState, LivingItem::kStand);
}

TEST_F(StickTest, AxesDeadZoneAndSnappingShapeTheDirection) {
    // The base is 200 wide, so 100 pixels are a full push. In the first case 50 pixels give 0.5,
    // which the dead zone swallows: its sign is ignored and its edge belongs to it. In the second,
    // 150 pixels are cut to length 1. With snapping, (40, 40) becomes a full diagonal, while (-14,
    // 80) is close enough to the vertical to lose its x.
    const std::tuple<const char*, Vec2, Vec2> cases[] = {
        {R"("deadZone": -0.5)", {50, 0}, {0, 0}},
        {R"("deadZone": 0.5)", {0, 150}, {0, 1}},
        {R"("axisOptions": 1)", {60, 80}, {0.6f, 0}},
        {R"("snapX": true, "snapY": true)", {40, 40}, {1, 1}},
        {R"("snapX": true, "snapY": true)", {-14, 80}, {0, 1}},
        {R"("snapX": true, "snapY": true)", {-80, -14}, {-1, 0}},
    };
    for (const auto& [settings, travel, expected] : cases) {
        SCOPED_TRACE(settings);
        Node& area = make(fmt::format(R"({{"rect": {{"anchor": "stretch"}}, "Image": {{}},
            "FixedJoystick": {{"background": "Base", "handle": "Base/Knob", {}}},
            "children": [{{"name": "Base", "rect": {{"size": 200}}, "children": [{{"name": "Knob"}}]}}]}})",
                                      settings),
                          scene().find("Canvas"));
        frames();
        Pointer::get().press(kScreenSize / 2.0f + travel);
        frames();
        expectNear({area.require<Joystick>().Direction(), 0}, {expected, 0});
        Pointer::get().release(kScreenSize / 2.0f + travel);
        frames();
        // The area stretches over the whole canvas, so it has to go before the next case builds
        // its own.
        area.destroyNow();
    }
}

using ShadowTest = LevelTest;

TEST_F(ShadowTest, ABodysPlaneFollowsItsHeightAndAWeaponsStays) {
    startFight({"1,0"});
    // Both shadow controls sit on one node, so each has to find its own model: the body has bones,
    // the sword has none.
    Node& figure = make(R"({"position": [0, 1, 0], "PlayerShadowCtrl": {}, "PlayerWeaponShadowCtrl": {}, "children": [
        {"name": "body", "Model": {"bones": "."}}, {"name": "sword", "Model": {}}]})");
    frames();
    const Material& body = figure.at<Model>("body").material;
    EXPECT_EQ(body.getVector("_ShadowPlane"), Vec4(0, 0.5f, 0, 0.8f));
    EXPECT_EQ(figure.at<Model>("sword").material.getVector("_ShadowPlane"), Vec4(0, 1, 0, 0.1f));
    expectNear(body.getVector("_ShadowProjDir"), scene().findByTag("RoleLight")->forward());
}

}  // namespace
