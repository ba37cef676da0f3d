/*
 * Plays clips on a small puppet and checks where its arm ends up and which clip is current. The
 * fixture writes base.json into a scratch folder that the engine reads as a content overlay, and
 * puppet() builds the nodes with an Animator that names a clip set. Tests start clips, let time
 * pass with the fixture's play(), and read the arm through drawnArm(). Passing time moves only the
 * clip's clock; the arm itself moves when pose() is called, which drawnArm() does first.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ClipSet.h"
#include "engine/content/ContentError.h"
#include "support/EngineTest.h"
#include "support/ScratchFolder.h"

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr const char* kBase = R"({
    "bones": ["arm"], "start": "stand", "triggers": {"toStand": "stand"},
    "poses": {"rest": {}, "reach": {"arm.move": [10, 0, 0]}},
    "clips": {
        "stand": {"loop": true, "fade": 0.2},
        "bob": {"length": 2, "loop": true, "fade": 0, "waves": {"arm.move": {"by": [0, 3, 0], "cycles": 2}}},
        "roll": {"length": 0.4, "hold": 0.3},
        "poke": {"length": 1.5, "blow": 1, "fade": 0, "next": "stand", "keys": [
            {"at": 0, "pose": "rest"}, {"at": 0.9, "pose": "rest"}, {"at": 1, "pose": "reach", "ease": "linear"}]}
    }})";

class AnimatorTest : public EngineTest {
protected:
    // The folder must exist before the EngineTest base, which takes its path, yet members are
    // built after bases. So it is made here, passed along as an argument, and moved into the
    // member once the base is done.
    AnimatorTest() : AnimatorTest(std::make_unique<ScratchFolder>()) {}
    explicit AnimatorTest(std::unique_ptr<ScratchFolder> scratch)
        : EngineTest({.contentOverlays = {scratch->path()}}), folder(std::move(scratch)) {
        folder->write("base.json", kBase);
    }

    Animator& puppet(const std::string& clips = "base") {
        const std::string json = R"({"Animator": {"clips": ")" + clips + R"("},
            "children": [{"name": "body", "children": [{"name": "arm", "position": [0, 0, 5]}]}]})";
        return make(json).require<Animator>();
    }
    static Vec3 drawnArm(Animator& animator) {
        animator.pose();
        return animator.node().at("body/arm").localPosition();
    }

    std::unique_ptr<ScratchFolder> folder;
};

TEST_F(AnimatorTest, PosesFromTheRestPoseOnlyWhenAskedAndFadesIntoTheNextClip) {
    Animator& animator = puppet();
    animator.play("poke");
    play(0.96);
    // The clock has run, but the node keeps its rest position until pose() is called.
    expectNear(animator.node().at("body/arm").localPosition(), {0, 0, 5});
    // 0.96 lies 0.6 of the way from the rest key at 0.9 to the reach key at 1, so the linear ease
    // gives 0.6 * 10 = 6.
    expectNear(drawnArm(animator), {6, 0, 5});

    while (animator.clipName() == "poke")
        frames();
    EXPECT_NEAR(GameTime::get().now(), 1.5, 0.021);
    play(0.1);
    // Stand fades in over 0.2 s from the reach pose, so after 0.1 s the arm is halfway from 10
    // back to 0.
    expectNear(drawnArm(animator), {5, 0, 5});
    play(0.2);
    expectNear(drawnArm(animator), {0, 0, 5});
}

TEST_F(AnimatorTest, ATriggerWaitsForTheHoldUnlessItIsResetOrOverruled) {
    Animator& animator = puppet();
    // Roll holds for 0.3 s, so the trigger must still be waiting at 0.2 s; at 0.6 s both the hold
    // and the length of 0.4 s are past. The third call finds roll already current, so play() has
    // to restart it for the hold to count anew.
    const auto clipAfterRoll = [&](const Callback& meanwhile) {
        animator.play("roll");
        animator.setTrigger("toStand");
        play(0.2);
        EXPECT_EQ(animator.clipName(), "roll");
        meanwhile();
        play(0.4);
        return animator.clipName();
    };
    EXPECT_EQ(clipAfterRoll([] {}), "stand");
    EXPECT_EQ(clipAfterRoll([&] { animator.resetTrigger("toStand"); }), "roll");
    EXPECT_EQ(clipAfterRoll([&] { animator.play("poke"); }), "poke");
}

TEST_F(AnimatorTest, SpeedAndStopRuleTheClockAndShowingStartsAfresh) {
    Animator& animator = puppet();
    animator.stop();
    animator.play("bob");
    animator.setSpeed(2.5f);
    play(0.1);
    // Bob makes 2 cycles in 2 s. At speed 2.5, 0.1 s is a quarter of a cycle, the peak of 3. The
    // earlier stop() does not hold, because play() sets the clock going again.
    expectNear(drawnArm(animator), {0, 3, 5});

    animator.stop();
    play(0.1);
    expectNear(drawnArm(animator), {0, 3, 5});
    animator.resume();
    animator.setSpeed(-2.5f);
    play(0.2);
    // 0.25 - 0.5 = -0.25 wraps to 1.75 in the loop, three quarters through a cycle, which is the
    // trough.
    expectNear(drawnArm(animator), {0, -3, 5});

    animator.node().hide();
    animator.play("poke");
    animator.node().show();
    EXPECT_EQ(animator.clipName(), "stand");
    expectNear(drawnArm(animator), {0, 0, 5});
}

TEST_F(AnimatorTest, AnExtendingSetChangesInheritedPosesAndMovesABlowWithoutSlowingIt) {
    // Inside the extending set, "like": "reach" means the inherited pose, not the entry itself,
    // and the inherited poke then uses the changed one.
    folder->write("fox.json", R"({"extends": "base", "poses": {"reach": {"like": "reach", "arm.size": 2}},
        "clips": {"skill1": {"like": "poke", "blow": 3}}})");
    Animator& animator = puppet("fox");
    animator.play("skill1");
    // Moving the blow from 1 to 3 adds 2 s before it: the length grows from 1.5 to 3.5 and the
    // rest key moves from 0.9 to 2.9, so the strike still takes 0.1 s.
    EXPECT_FLOAT_EQ(animator.clipLength(), 3.5f);
    play(2.9);
    // From here the arm covers 10 units in 0.1 s, so a clock error of 0.0001 s already shows as
    // 0.01.
    expectNear(drawnArm(animator), {0, 0, 5}, 0.01f);
    play(0.12);
    expectNear(drawnArm(animator), {10, 0, 5});
    expectNear(animator.node().at("body/arm").localScale(), Vec3(2));
}

TEST_F(AnimatorTest, AnUnknownStateIsReportedAndChangesNothing) {
    Animator& animator = puppet();
    std::string missed;
    Resources::get().missed.connect(animator, [&](const std::string& name) { missed = name; });
    animator.play("dance");
    EXPECT_EQ(missed, "\"dance\" in base.json");
    EXPECT_EQ(animator.clipName(), "stand");
}

TEST_F(AnimatorTest, ASlipInAClipSetNamesTheFileAndTheFault) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("clips": {"a": {"keys": [{"leg": 1}]}})", "\"leg\" names no bone"},
        {R"("clips": {"a": {"keys": [{"pose": "lunge"}]}})", "nothing is called \"lunge\""},
        {R"("clips": {"a": {"keys": [{"at": 1}, {"at": 0}]}})", "not in order"},
        {R"("clips": {"a": {"like": "b"}, "b": {"like": "a"}})", "is like itself"},
        {R"("clips": {"a": {"next": "b"}})", "there is no clip \"b\""},
        {R"("triggers": {"go": "b"})", "trigger go"},
    };
    for (int number = 0; const auto& [json, fault] : cases) {
        const std::string name = "bad" + std::to_string(++number);
        folder->write(name + ".json", R"({"extends": "base", )" + json + "}");
        EXPECT_THAT([&] { Resources::get().load<ClipSet>(name); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(name + ".json"), HasSubstr(fault))));
    }
}

}  // namespace
