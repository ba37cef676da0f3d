/*
 * Builds nodes from JSON templates and from code, runs frames, and checks how hooks, references,
 * errors, poses, rectangles and scene changes behave. Probe writes its hooks into a global list,
 * which hooks() hands over and empties, and runs a callback of the test in its frame hook, so that
 * a test can destroy nodes or throw from inside a frame. The fixture resets the globals for each
 * test and lays a scratch folder over the content, where scene files can be written.
 */
#include "engine/content/ContentError.h"
#include "engine/scene/SceneLoader.h"
#include "support/EngineTest.h"
#include "support/ScratchFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::vector<std::string> heard;

struct Probe : Component {
    // What is declared here can be set from a template and is carried over by a copy; everyFrame
    // is not declared, so code has to set it.
    void describe(Fields& fields) override { fields("number", number)("target", target); }
    void note(const char* hook) { heard.push_back(node().name + ' ' + hook); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { note("step"); }
    void onFrame() override {
        note("frame");
        if (everyFrame)
            everyFrame();
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    int number = 0;
    Ref<Node> target;
    Callback everyFrame;
};

/// Throws an ordinary exception in the hook that `faultyHook` names.
std::string faultyHook;
void fault(std::string_view hook) {
    if (hook == faultyHook)
        throw std::out_of_range(fmt::format("{}: no such child", hook));
}
struct Faulty : Component {
    void onFrame() override { fault("frame"); }
};

// The folder has to be the first base: bases are constructed in order, and EngineTest is handed
// its path.
struct SceneTest : ScratchFolder, EngineTest {
    SceneTest() : EngineTest({.contentOverlays = {path()}}) {
        ComponentTypes::get().add<Probe, Faulty>();
        heard.clear();
        faultyHook.clear();
    }
    static std::vector<std::string> hooks() { return std::exchange(heard, {}); }
};

TEST_F(SceneTest, HooksFireInOrderAndOnlyOnAChange) {
    Node& a = make(R"({"name": "a", "active": false, "Probe": {}, "children": [{"name": "b", "Probe": {}}]})");
    frames();
    EXPECT_THAT(hooks(), ElementsAre());
    a.show();
    a.show();
    EXPECT_THAT(hooks(), ElementsAre("b create", "b enable", "a create", "a enable"));
    frames();
    // Children come before their parents, and each kind of hook runs through the whole tree before
    // the next kind begins.
    EXPECT_THAT(hooks(), ElementsAre("b start", "a start", "b step", "a step", "b frame", "a frame"));
    a.at<Probe>("b").setEnabled(false);
    a.destroy();
    frames();
    // destroy() takes effect late in the frame, so a still gets its step and frame, while the
    // disabled b gets neither. Destroying goes from the parent down, unlike creating.
    EXPECT_THAT(hooks(), ElementsAre("b disable", "a step", "a frame", "a disable", "a destroy", "b destroy"));
}

TEST_F(SceneTest, AReferenceToADestroyedNodeIsEmptyAndAnExceptionEndsOnlyItsHook) {
    const Ref<Node> victim = scene().create("victim");
    Probe& first = scene().create("first").add<Probe>();
    scene().create("second").add<Probe>();
    first.everyFrame = [&] {
        victim->destroyNow();
        first.node().destroyNow();
        // By now the reference has emptied itself, so using it throws instead of touching a dead
        // node; second still gets its frame.
        victim->show();
    };
    frames();
    EXPECT_FALSE(victim);
    EXPECT_THAT(takeExceptions(), ElementsAre(HasSubstr("empty engine::Ref<engine::Node>")));
    EXPECT_EQ(hooks().back(), "second frame");
}

TEST_F(SceneTest, AContentFaultLeavesTheFrameThroughEveryGuard) {
    Probe& probe = scene().create("reader").add<Probe>();
    probe.everyFrame = [] {
        // The error has to cross a signal's emit as well as the frame hook; it must reach the
        // caller of frames() and not end up among the noted exceptions.
        Signal<> nested;
        const Object owner;
        nested.connect(owner, [] { throw ContentError("Prefabs/Torn.json: Torn", "expected a number"); });
        nested.emit();
    };
    EXPECT_THAT([this] { frames(); }, testing::ThrowsMessage<ContentError>(HasSubstr("Prefabs/Torn.json: Torn")));
    EXPECT_THAT(takeExceptions(), ElementsAre());
}

TEST_F(SceneTest, ASceneThatCannotBeReadEndsTheGame) {
    const std::pair<std::function<void()>, const char*> spoilers[] = {
        {[this] { write("Scenes/Next.json", R"({"children": [)"); }, "Scenes/Next.json: parse error"},
        {[this] { std::filesystem::remove(path() + "/Scenes/Next.json"); }, "Scenes/Next.json: there is no such scene"},
    };
    for (const auto& [spoil, message] : spoilers) {
        write("Scenes/Next.json", "{}");
        SceneLoader::get().load("Next");
        // load() merely asks for the change: the file is still good at that moment, and the fault
        // is met by the frames that follow.
        spoil();
        EXPECT_THAT([this] { frames(2); }, ThrowsMessage<ContentError>(HasSubstr(message))) << message;
    }
    EXPECT_THAT(takeExceptions(), ElementsAre());
}

TEST_F(SceneTest, AnExceptionIsToldOnceHoweverOftenItsHookThrowsIt) {
    faultyHook = "frame";
    make(R"({"Faulty": {}})");
    Probe& probe = scene().create("probe").add<Probe>();
    int frame = 0;
    // The text is the same in frames 1 and 2 and new in frames 3 and 4: a repeated one is told
    // once, a changed one is told again.
    probe.everyFrame = [&] { throw std::runtime_error(++frame < 3 ? "stuck" : fmt::format("frame {}", frame)); };
    frames(4);
    EXPECT_THAT(takeExceptions(), ElementsAre("frame: no such child", "stuck", "frame 3", "frame 4"));
}

TEST_F(SceneTest, ACopyRefersIntoItselfAndStillOutOfIt) {
    Node& outer = make(R"({"children": [{"name": "far"}, {"name": "a", "Probe": {"number": 4, "target": "b"},
        "children": [{"name": "b", "Probe": {"target": "../../far"}}]}]})");
    // The target of b climbs over a to the outer node, outside what is copied, so the copy keeps
    // pointing at the same far; the target of a lies inside and is turned to the copy's own b.
    Node& copy = instantiate(outer.at("a"), &outer);
    EXPECT_EQ(copy.name, "a(Clone)");
    EXPECT_EQ(copy.require<Probe>().number, 4);
    EXPECT_EQ(copy.require<Probe>().target, copy.find("b"));
    EXPECT_EQ(copy.at<Probe>("b").target, outer.find("far"));
}

TEST_F(SceneTest, SceneWideFindSeesOnlyActiveNodesAtAnyDepth) {
    Node& root = make(R"({"children": [{"name": "a", "active": false, "children": [{"name": "x"}]},
        {"name": "b", "children": [{"name": "x"}]}]})");
    EXPECT_EQ(scene().find("x"), root.find("b/x"));
    EXPECT_EQ(scene().find("a/x"), nullptr);
    EXPECT_NE(root.find("a/x"), nullptr);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    Node& parent = make(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    Node& node = make(R"({"position": [14, 0, 0]})");
    node.setParent(&parent);
    // The offset (4, 0, 0) is turned back by 90 degrees to (0, 0, 4) and halved by the parent's
    // scale; the local scale of 0.5 and the turn of 270 undo the parent's.
    expectNear(node.localPosition(), {0, 0, 2});
    expectNear(node.localScale(), Vec3(0.5f));
    expectNear(node.localEuler(), {0, 270, 0});
    node.setParent(nullptr, Keep::Local);
    expectNear(node.position(), {0, 0, 2});
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
    Node& panel = make(R"({"rect": {"size": [400, 200]}, "children": [
        {"name": "fill", "rect": {"anchor": "stretch", "inset": [10, 20, 30, 40]}, "children": [
            {"name": "corner", "rect": {"anchor": "topRight", "position": [-5, -5], "size": 10}}]}]})");
    Rect& fill = panel.at("fill").rect();
    EXPECT_EQ(fill.size(), Vec2(360, 140));
    // The panel spans ±200 by ±100. Insets count left, bottom, right, top, so fill's top right
    // corner is (200 - 30, 100 - 40) = (170, 60), and 5 back from it gives (165, 55).
    expectNear(panel.at("fill/corner").position(), {165, 55, 0});

    panel.rect().setSize({600, 400});
    EXPECT_EQ(fill.offsetMax(), Vec2(-30, -40));
    expectNear(panel.at("fill/corner").position(), {265, 155, 0});

    panel.at("fill/corner").setPosition(kZero);
    EXPECT_EQ(panel.at("fill/corner").rect().anchoredPosition(), Vec2(-270, -160));
    panel.setLocalScale(0);
    EXPECT_FALSE(fill.containsScreenPoint({0, 0}));
}

TEST_F(SceneTest, APivotTurnsOnItsAnchoredPlaceAndTheOffsetsFollowSizeAndPivot) {
    Node& panel = make(R"({"rect": {"size": [400, 200]}, "children": [
        {"name": "bar", "rect": {"anchor": "stretchBottom", "pivot": [0.5, 0], "size": [-20, 50], "position": [0, 10]},
         "children": [{"name": "tip", "rect": {"anchor": "topRight", "size": 4}}]}]})");
    Rect& bar = panel.at("bar").rect();
    EXPECT_EQ(bar.size(), Vec2(380, 50));
    EXPECT_EQ(bar.offsetMin(), Vec2(10, 10));
    EXPECT_EQ(bar.offsetMax(), Vec2(-10, 60));
    expectNear(panel.at("bar/tip").position(), {190, -40, 0});

    // The pivot changes but the anchored position and size delta stay, so the rectangle itself
    // shifts: its right end goes to x = 200 and its top to -100 + 10 = -90.
    bar.setPivot({1, 1});
    EXPECT_EQ(bar.anchoredPosition(), Vec2(0, 10));
    EXPECT_EQ(bar.sizeDelta(), Vec2(-20, 50));
    EXPECT_EQ(bar.offsetMin(), Vec2(20, -40));
    expectNear(panel.at("bar").position(), {200, -90, 0});
    expectNear(panel.at("bar/tip").position(), {200, -90, 0});

    // Moves the top right corner to (200, -100) while the lower left one stays, so the height
    // shrinks from 50 to 40.
    bar.setOffsetMax({0, 0});
    EXPECT_EQ(bar.size(), Vec2(380, 40));
    expectNear(panel.at("bar/tip").position(), {200, -100, 0});
}

TEST_F(SceneTest, WhatMovesInPhysicsStepsIsDrawnBetweenThem) {
    struct Walker : Component {
        void onPhysicsStep() override { node().setPosition(node().position() + kRight); }
    };
    Node& node = scene().create("walker");
    node.add<Walker>();
    framesPerSecond = 100;
    frames(5);
    EXPECT_EQ(node.position().x, 2);
    // Five frames of 10 ms hold two steps of 20 ms and half of a third: the node is at 2, but is
    // drawn halfway between 1 and 2, and a child follows the drawn place.
    EXPECT_NEAR(node.addChild("hat").drawMatrix()[3].x, 1.5f, 1e-4f);
}

TEST_F(SceneTest, ASceneChangeSparesOnlyWhatIsPersistent) {
    const Ref<Node> kept = scene().create("kept"), lost = scene().create("lost");
    scene().keepAcrossScenes(*kept);
    const Timer passing = scene().sceneOwner().after(1, [] {}), lasting = scene().persistentOwner().after(1, [] {});
    GameTime::get().setScale(0.3f);
    scene().replace(*Template::parse(R"({"children": [{"name": "a", "Probe": {"target": "/b"}}, {"name": "b"}]})",
                                     "Scenes/Next.json"));
    EXPECT_TRUE(kept && !lost && lasting.pending() && !passing.pending());
    EXPECT_EQ(scene().name(), "Next");
    EXPECT_EQ(GameTime::get().scale(), 1);
    // The target names b, which comes after a in the text, so references have to be resolved once
    // both nodes exist.
    EXPECT_EQ(scene().find<Probe>()->target, scene().find("b"));
}

TEST_F(SceneTest, TemplatesRepeatAndWorkOutTheirValues) {
    // The raw string needs a delimiter of its own, as the bracket and quote that close the sine
    // would end a plain one.
    Node& ring = make(R"j({"params": {"radius": 10, "lit": false}, "children": [
        {"each": 4, "name": "post${i}", "position": ["=$radius * sin($i * 90)", 0, "=-(1 + $i) % 3"]},
        {"each": [{"n": 7}], "name": "probe", "Probe": {"number": "$n"}}, {"if": "$lit", "name": "lamp"}],
        "at": {"post2": {"children": [{"name": "flag"}]}}})j");
    EXPECT_EQ(ring.childCount(), 5);
    // For i = 3: 10 * sin(270 degrees) = -10, and -(1 + 3) % 3 = -1, the remainder being negative
    // here. Four posts and the probe make the five children, as lit is false.
    expectNear(ring.at("post3").position(), {-10, 0, -1});
    EXPECT_EQ(ring.at<Probe>("probe").number, 7);
    EXPECT_NE(ring.find("post2/flag"), nullptr);
}

TEST_F(SceneTest, AMalformedTemplateNamesThePlaceAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"name\" 1}", "Test.json: parse error at line 2"},
        {R"({"children": [{"name": "a", "Prob": {}}]})", "Test.json: Test/a: unknown component \"Prob\""},
        {R"({"Probe": {"numbre": 1}})", "Test > Probe: unknown field \"numbre\""},
        {R"({"Probe": {"number": 1.5}})", "Probe > number: expected a whole number"},
        {R"({"Probe": {"target": "x"}})", "there is no node \"x\""},
        {R"({"rect": {"size": [1, "a"]}})", "rect > size[1]: expected a number"},
        {R"({"extends": "Nowhere"})", "there is no template \"Nowhere\""},
        {R"({"scale": "$size"})", "$size is neither"},
        {R"({"scale": "=2 +"})", "cannot work out"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([text = text] { make(text); }, testing::ThrowsMessage<std::exception>(HasSubstr(message)));
    // Some faults, such as an unknown component on a child, lie below a root that is itself in
    // order; nothing of such a tree may stay in the scene.
    EXPECT_EQ(scene().nodeCount(), 0);
}

}  // namespace
