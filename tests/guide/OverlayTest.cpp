/*
 * Exercises the tutorial overlay, which covers the screen, can leave a hole over one control and
 * can pause the fight meanwhile. A test calls startAt first to load the overlay and add a fight;
 * OnBtnEvent then shows the step for the stage in guidecode, and touches drive it on. Lesson
 * records what the overlay asks of the fight. The last test covers a separate prototype that draws
 * its hole through a material.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guide/GuideComponents.h"
#include "guide/GuideMaskManager.h"
#include "guide/prototypes/GuideController.h"
#include "support/ArenaTest.h"
#include "support/TouchTest.h"

using namespace engine;

namespace {

/// A fight that only counts what the tutorial asks of it.
class Lesson : public Arena {
public:
    // Repeated calls are kept as well, so a needless second resume shows up in the list.
    void SetGamePauseState(bool flag) override { pauses.push_back(isPaused = flag); }
    void OnPlayerPrint() override { ++rolls; }

    std::vector<bool> pauses;
    int rolls = 0;
};

class OverlayTest : public WithFinger<GameTest> {
protected:
    static constexpr Vec2 kMiddle = kScreenSize / 2.0f;

    void addComponents(ComponentTypes& types) override { addGuideComponents(types); }

    void startAt(int stage) {
        startGame(kWithTutorial, R"({"extends": "Prefabs/System/GuideMaskCanvas"})");
        game().guidecode = stage;
        fight = scene().create("Fight").add<Lesson>();
    }
    // A square of 200 units, so its edges lie 100 from its position; x counts from the middle of
    // the screen.
    Button& addButton(std::string_view name, int x) {
        const std::string json = fmt::format(
            R"({{"name": "{}", "rect": {{"size": 200, "position": [{}, 0]}}, "Image": {{}}, "Button": {{}}}})", name,
            x);
        return make(json, scene().find("Canvas")).require<Button>();
    }
    void swipe(float length) {
        pointer().press(kMiddle);
        frames();
        drag(kMiddle, kMiddle + Vec2(length, 0));
        lift(kMiddle + Vec2(length, 0));
    }

    static GuideMaskManager& guide() { return *GuideMaskManager::instance; }

    Ref<Lesson> fight;
};

TEST_F(OverlayTest, OnlyTheHoleTakesATapAndTheStepEndsBeforeTheControlHearsIt) {
    startAt(GuideStage::StartSecondRun);
    std::vector<bool> shownAtClick;
    addButton("BtnStartGame", 0).clicked.connect(*fight, [&] { shownAtClick.push_back(guide().isShown()); });
    addButton("Neighbour", 200).clicked.connect(*fight, [] { ADD_FAILURE() << "a tap got through the frame"; });
    Node& target = *scene().find("BtnStartGame");
    target.setLocalScale(0);
    target.scaleTo(1, 0.2f);  // the hole has to grow with it
    guide().OnBtnEvent();
    play(0.3);

    // 101 lies just outside the hole and on Neighbour, which reaches from 100 to 300.
    tap(kMiddle + Vec2(101, 0));
    EXPECT_TRUE(guide().isShown());
    tap(kMiddle + Vec2(99, 0));
    EXPECT_THAT(shownAtClick, testing::ElementsAre(false));
}

TEST_F(OverlayTest, TheRollLessonWaitsForALongSwipeAndThenSkipsTheUltimate) {
    startAt(GuideStage::Roll);
    guide().OnBtnEvent();
    swipe(400);  // too early
    play(0.5f);
    // 250 is not yet long enough; the swipe below passes with 251.
    swipe(250);
    tap(kMiddle);
    ASSERT_TRUE(guide().isShown());

    swipe(251);
    EXPECT_FALSE(guide().isShown());
    EXPECT_EQ(saves().load(KeyType::guidecode, 0), GuideStage::OpenEquipment);
    EXPECT_EQ(fight->rolls, 1);
    EXPECT_THAT(fight->pauses, testing::ElementsAre(true, false));
}

TEST_F(OverlayTest, ASecondBombCannotArmASwipeThatOutlastsTheLesson) {
    startAt(GuideStage::Roll);
    guide().OnBtnEvent();
    play(0.6f);
    guide().OnBtnEvent();
    swipe(400);
    play(1);
    // The second OnBtnEvent must leave nothing behind that sets ispoint again after the lesson has
    // ended.
    EXPECT_FALSE(guide().ispoint);

    guide().isguide_2 = true;
    guide().OnBtnOut();  // the ultimate's button
    EXPECT_EQ(game().guidecode, GuideStage::OpenEquipment);
    EXPECT_EQ(fight->rolls, 1);
    EXPECT_THAT(fight->pauses, testing::ElementsAre(true, false)) << "a running fight is not resumed again";
}

TEST_F(OverlayTest, AChainedStepIsShownNextWhateverTheStageAndAStepWithoutATargetPausesNothing) {
    // Row 1 leads to row 3 through nextid, and row 2 names a node the scene lacks. The table is
    // written before startAt, so the game starts with it.
    content.write("GameConfig/CfgZGuideMask.csv",
                  "-,-,-,-,-,-\nid,text,islight,name,isstop,nextid\n-,-,-,-,-,-\n"
                  "1,first,0,,1,3\n2,lost,1,Nowhere,1,0\n3,chained,0,,0,0\n");
    startAt(GuideStage::Roll);
    guide().OnBtnEvent();
    EXPECT_FALSE(guide().isShown());
    EXPECT_FALSE(fight->isPaused);

    game().guidecode = GuideStage::Attack;
    guide().OnBtnEvent();
    tap(kMiddle);
    EXPECT_EQ(game().guidecode, GuideStage::Attack);
    EXPECT_TRUE(fight->isPaused);

    // Finished has no step of its own, as the last call shows, so the text can only come from row
    // 1's nextid.
    game().guidecode = GuideStage::Finished;
    guide().OnBtnEvent();
    EXPECT_EQ(guide().node().at<Text>("Advice/Text").text(), "chained");
    EXPECT_FALSE(fight->isPaused);
    guide().OnBtnEvent();
    EXPECT_FALSE(guide().isShown());
}

TEST_F(OverlayTest, ThePrototypeWalksItsHoleOverTheButtonsAndClosesInOnATarget) {
    content.write("Material/rect.json", R"({"shader": "rectHole"})");
    content.write("Material/circle.json", R"({"shader": "circleHole"})");
    startAt(GuideStage::Finished);
    for (int x = -400; const char* name : {"GuideUI", "Button (1)", "Button (2)", "Button (3)", "Button (4)"})
        addButton(name, std::exchange(x, x + 200));
    Node& cover = make(R"({"Canvas": {"order": 1}, "Image": {}, "RectGuide": {}, "CircleGuide": {}, "GuidePanel": {},
        "GuideController": {"rectMat": "Material/rect", "circleMat": "Material/circle"}})");
    // A reference, so each later read sees the material the guide has set or removed by then.
    const std::optional<Material>& material = cover.require<Image>().material;
    frames();

    // The middle belongs to Button (2), third in line, while the hole is still over GuideUI at
    // -400.
    tap(kMiddle);  // not its turn yet
    for (float x = -400; x <= 400; x += 200) {
        EXPECT_EQ(material.value().getVector("_Center").x, x);
        tap(kMiddle + Vec2(x, 0));
    }
    EXPECT_FALSE(material);

    cover.require<GuideController>().Guide(cover, *scene().find("GuideUI"), GuideType::Circle, 3, 1);
    play(0.5f);
    // The radius shrinks within one second from 3 times to 1 times the target's half diagonal of
    // about 141, so halfway it is 2 times that. The 6 units allow for about 0.02 seconds of frame
    // timing.
    EXPECT_NEAR(material->getFloat("_Slider"), 2 * std::hypot(100, 100), 6);
    play(0.6f);
    EXPECT_FLOAT_EQ(material->getFloat("_Slider"), std::hypot(100, 100));
}

}  // namespace
