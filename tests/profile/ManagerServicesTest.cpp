/*
 * Drives the services that a running game offers its scenes, from hints and the touch blocker to
 * host reports, vibration and pooled sparkles, and checks what the player or the host would
 * notice. Each test starts a game, calls a service and, where the effect needs time, lets frames
 * or seconds pass before it looks. The tutorial test relies on the small Overlay component, which
 * the fixture registers so that scene JSON can create it by name.
 */
#include "core/Tutorial.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "host/ScriptedHost.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;

// Implements just enough of Tutorial to be created from JSON. Becoming current in Init is what
// lets Tutorial::current() return it; the swipe flags come from the base class.
struct Overlay : Component, Tutorial {
    void Init() override { becomeCurrent(); }
    void GuideCodeAdd() override {}
    void AddAnalysis(int) override {}
    void OnBtnEvent() override {}
    void OnBtnOut() override {}
    bool isShown() const override { return false; }
};

namespace {

class ManagerServices : public GameTest {
protected:
    void addComponents(ComponentTypes& types) override { types.add<Overlay>(); }

    // Gives press, move and release a frame each. Equal ends make a tap, which is how the blocker
    // test clicks its button.
    void swipe(float fromX, float toX) {
        Pointer::get().press({fromX, 500});
        frames();
        Pointer::get().move({toX, 500});
        frames();
        Pointer::get().release({toX, 500});
        frames();
    }
};

TEST_F(ManagerServices, AHintPopsUpHoldsRisesAndGoes) {
    startGame();
    game().ShowRedHint("碎片不足");
    // The hint enters the scene with the next frame, not within the call.
    EXPECT_FALSE(scene().find("HiteText"));
    frames();
    const engine::Ref<Node> hint = scene().find("Canvas/HintPanel(Clone)");
    EXPECT_EQ(hint->at<Text>("HiteText").text(), "碎片不足");
    EXPECT_EQ(hint->localScale().x, 0.8f);
    play(0.48);
    expectNear(hint->localScale(), kOne);
    expectNear(hint->localPosition(), kZero);
    play(0.42);
    EXPECT_NEAR(hint->localPosition().y, 225, 1);
    EXPECT_NEAR(hint->at<Text>("HiteText").color.a, 0.505f, 0.01f);
    play(0.44);
    EXPECT_FALSE(hint);
}

TEST_F(ManagerServices, EachSceneHasItsPlaceForHints) {
    startGame();
    // The text sits two levels below its place, hence parent()->parent(). An empty `under` leaves
    // the choice to the scene, while a named node that is missing gives null instead of falling
    // back to Canvas.
    for (const auto& [sceneName, under, expected] : {std::tuple{"Main", "", "TopPanel"},
                                                     {"Level", "", "Canvas"},
                                                     {"Loading", "", "nowhere"},
                                                     {"Level", "TopPanel", "TopPanel"},
                                                     {"Level", "Missing", "nowhere"}}) {
        enterScene(sceneName, R"({"name": "TopPanel"})");
        const Text* hint = game().ShowHint("好", under);
        EXPECT_EQ(hint ? hint->node().parent()->parent()->name : "nowhere", expected) << sceneName;
    }
}

TEST_F(ManagerServices, OneBlockerKeepsTouchesAwayWhileAVideoIsAwaited) {
    startGame();
    Node& canvas = *scene().find("Canvas");
    game().RewardVideoADMask(false);
    game().RewardVideoADMask(true);
    int clicks = 0;
    make(R"({"rect": {"anchor": "stretch"}, "Image": {}, "Button": {}})", &canvas)
        .require<Button>()
        .clicked.connect(canvas, [&] { ++clicks; });

    game().HideRewardVideoMask();
    game().RewardVideoADMask(true);  // the next video, in the same frame
    swipe(500, 500);
    EXPECT_EQ(clicks, 0);
    // The button and one blocker: neither the repeated request nor the hide and show within one
    // frame has left a second.
    EXPECT_EQ(canvas.childCount(), 2);

    game().HideRewardVideoMask();
    frames();
    game().ShowHint("a hint blocks nothing");
    swipe(500, 500);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ManagerServices, TheTutorialsSwipeIsLongerThan250) {
    startGame(kWithTutorial, R"({"name": "GuideMaskCanvas", "Overlay": {}})");
    ASSERT_TRUE(Tutorial::current());
    Tutorial& tutorial = *Tutorial::current();
    swipe(100, 900);
    tutorial.ispoint = true;
    // Exactly 250 is not enough, 251 is. The 800 swiped before ispoint was set did not count
    // either.
    swipe(600, 850);
    EXPECT_FALSE(tutorial.isguide_2);
    swipe(600, 851);
    EXPECT_TRUE(tutorial.isguide_2);
    EXPECT_FALSE(tutorial.ispoint);
}

TEST_F(ManagerServices, TheHostHearsOfPurchasesAndVibratesOnlyIfAllowed) {
    const ScriptedHost& host = ScriptedHost::connect();
    startGame(kWithHost);
    MyGameMgr::buyReport(BuyType::Jewel)(VideoStep::Shown);
    MyGameMgr::AnalysisBuyEvent(BuyType::Money, 7);
    MyGameMgr::AnalysisBuyEvent(BuyType(6), 1);
    EXPECT_THAT(host.calls("onEvent"),
                ElementsAre(HasSubstr("Quest01"), R"(onEvent("Buy", "YuyAdShow"))", R"(onEvent("Buy", ""))"));

    game().ShowVibrate();
    game().ShakeSwitch = false;
    game().ShowVibrate();
    EXPECT_THAT(host.calls("vibrate"), ElementsAre("vibrate(30)"));
}

TEST_F(ManagerServices, SparklesAreReusedAlsoInLaterScenes) {
    startGame();
    game().GetFlyEffByPool();
    enterScene("Main");
    Node& sparkle = game().GetFlyEffByPool();
    // A sparkle in use is not handed out again; once recycled, the same node comes back.
    EXPECT_NE(&game().GetFlyEffByPool(), &sparkle);
    MyGameMgr::RecycleFlyEffToPool(sparkle);
    EXPECT_EQ(&game().GetFlyEffByPool(), &sparkle);
}

}  // namespace
