/*
 * Checks timers, tweens, sequences, routines and the wall clock by running frames and reading a
 * trace. Callbacks from note() append a letter to it, so one string shows what fired, in which
 * order and how often. Work started through an Owner ends with it and follows the game's time
 * scale unless real time is asked for.
 */
#include "engine/content/Json.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

struct TimeTest : EngineTest {
    Callback note(char mark) {
        return [this, mark] { trace += mark; };
    }
    // Declared before owner and so destroyed after it: callbacks still held by the owner write
    // into this string.
    std::string trace;
    Owner owner;
};

TEST_F(TimeTest, TimersFireInOrderAndMayCancelAndStartOthers) {
    Timer victim = owner.after(0.019f, note('x'));
    owner.after(0.015f, note('b'));
    owner.after(0.01f, [&] {
        trace += 'a';
        victim.cancel();
        // Started while timers are firing, so even a delay of zero waits for the next frame.
        owner.after(0, note('c'));
    });
    frames();
    EXPECT_EQ(trace, "ab");
    frames();
    EXPECT_EQ(trace, "abc");
}

TEST_F(TimeTest, WorkEndsWithItsOwnerAndFollowsTheTimeScale) {
    auto mortal = std::make_unique<Owner>();
    mortal->every(0.3f, note('t'));
    mortal->sequence().wait(2).call(note('x'));
    owner.afterRealTime(1, note('r'));
    GameTime::get().setScale(0.5f);
    play(1.2);
    // At half speed 1.2 real seconds are 0.6 of game time: t fires at 0.6 and 1.2 real seconds,
    // with r at 1 between them.
    EXPECT_EQ(trace, "trt");
    EXPECT_EQ(GameTime::get().step(), 30);
    mortal.reset();
    play(5);
    EXPECT_EQ(trace, "trt");
    EXPECT_EQ(Timers::get().count() + Tweens::get().count(), 0);
}

TEST_F(TimeTest, ASequenceFiresEveryDueCallUntilOneKillsIt) {
    Node& node = scene().create("node");
    // The steps are far shorter than the frames run here, yet the first call must see the move
    // finished at 4, and the kill must hold back the last call and the completion.
    Tween sequence = owner.sequence()
                         .then(node.moveTo({4, 0, 0}, 0.005f))
                         .call([&] { trace += toText(node.position().x); })
                         .wait(0.005f)
                         .call([&] { sequence.kill(); })
                         .call(note('x'))
                         .onComplete(note('y'));
    frames(3);
    EXPECT_EQ(trace, "4");
    EXPECT_FALSE(sequence.running());
}

TEST_F(TimeTest, ATweenReadsItsStartWhenItBeginsAndLoops) {
    Node& node = scene().create("node");
    node.hide();
    owner.sequence()
        .then(node.moveLocalXTo(10, 1).ease(Ease::Linear))
        .join(node.scaleTo(3, 0.5f))
        .then(node.moveLocalXTo(30, 1).ease(Ease::Linear))
        .loops(2, Loop::Yoyo)
        .onComplete(note('e'));
    node.setLocalPosition({2, 0, 0});
    // The move starts from 2, written after the sequence was built, so halfway to 10 is 6; the
    // second loop runs the same way backwards.
    for (const float x : {6.0f, 10.0f, 20.0f, 30.0f, 20.0f, 10.0f, 6.0f, 2.0f}) {
        EXPECT_EQ(trace, "");
        play(0.5);
        EXPECT_NEAR(node.localPosition().x, x, 1e-3f);
    }
    EXPECT_EQ(trace, "e");
    expectNear(node.localScale(), kOne);
}

TEST_F(TimeTest, HidingANodeStopsItsRoutinesButNotItsTimers) {
    struct Blinker : Component {
        Routine blink(std::string* trace) {
            *trace += 'a';
            co_await waitSeconds(1);
            *trace += 'b';
            // Hiding ends the routine at its next wait, so x never comes, while the timer at 1.5
            // seconds still fires.
            node().hide();
            co_await nextFrame();
            *trace += 'x';
        }
    };
    auto& blinker = scene().create("node").add<Blinker>();
    blinker.start(blinker.blink(&trace));
    blinker.after(1.5f, note('t'));
    play(0.98);
    EXPECT_EQ(trace, "a");
    play(1);
    EXPECT_EQ(trace, "abt");
}

TEST_F(TimeTest, TheWallClockKeepsItsZoneAcrossAMonthsEnd) {
    WallClock& clock = WallClock::get();
    // The given time is local, five hours behind UTC: two seconds later it is 00:00:01 on 1 March,
    // after a leap day, and 05:00:01 in UTC.
    clock.simulate(*DateTime::parse("2028-02-29T23:59:59"), -5 * 3600);
    play(2);
    EXPECT_EQ(clock.local().dateNumber(), 20280301);
    EXPECT_EQ(toJson(clock.utc()), "\"2028-03-01T05:00:01.000\"");
    for (const char* text : {"", "2027-02-29", "2027-03-01T25:00:00", "2027-03-01T09", "2027-03-01x"})
        EXPECT_FALSE(DateTime::parse(text)) << text;
}

/// A number that a table or a division by zero can hand to a tween, as a time or as a fraction of it: no ease may abort
/// on it, a fraction out of 0..1 is clamped, and a stretch of time that is not a positive, finite number of seconds is
/// over at once.
struct OutOfRange {
    const char* name;
    float value;
};
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr OutOfRange kOutOfRange[] = {
    {"Negative", -0.5f}, {"Zero", 0}, {"NaN", kNaN}, {"Infinite", kInfinity}, {"NegativeInfinite", -kInfinity},
};

struct OutOfRangeTimes : TimeTest, WithParamInterface<OutOfRange> {};

TEST_P(OutOfRangeTimes, EaseWithinZeroAndOneAndEndATweenAtOnce) {
    const float value = GetParam().value;
    for (const Ease ease :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::OutBack}) {
        // The second value mirrors the first: -0.5 also tries 1.5, and infinity its negative. NaN
        // stays NaN and has to come out as 0 or 1 too.
        for (const float t : {value, 1 - value}) {
            const float progress = eased(ease, t);
            EXPECT_TRUE(progress == 0 || progress == 1) << int(ease) << " at " << t << " gives " << progress;
        }
    }

    Node& node = scene().create("node");
    node.moveLocalXTo(10, value).ease(Ease::InOutSine).onComplete(note('m'));
    node.scaleTo(3, 1).delay(value).ease(Ease::OutBack).onComplete(note('s'));
    owner.sequence().wait(value).call(note('w'));
    frames(2);
    EXPECT_EQ(node.localPosition().x, 10);
    EXPECT_THAT(trace, AllOf(HasSubstr("m"), HasSubstr("w")));
    // The scaling has a valid duration of one second, so it still needs that long after its bad
    // delay has counted as none.
    play(1.1);
    expectNear(node.localScale(), Vec3(3));
    EXPECT_THAT(trace, AllOf(HasSubstr("m"), HasSubstr("s"), HasSubstr("w")));
}
INSTANTIATE_TEST_SUITE_P(, OutOfRangeTimes, ValuesIn(kOutOfRange),
                         [](const TestParamInfo<OutOfRange>& time) { return std::string(time.param.name); });

}  // namespace
