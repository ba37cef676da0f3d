/*
 * Checks the event dispatcher and the one-second heartbeat that drives countdowns and the check
 * for a new day. Listeners are added with an owner and a method or lambda, and each writes into
 * one shared journal, so the text of the journal shows who ran and in which order. Reading it
 * through dispatch() or playFor() also empties it, which lets each expectation cover just the
 * latest step. Warnings are checked through the log that the fixture records.
 */
#include "core/ClintStatus.h"
#include "core/CoreTest.h"
#include "core/events/EventMgr.h"

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;

namespace {

/// Writes what it is told into a shared journal.
struct Scribe : Object {
    explicit Scribe(std::string& journal) : journal(journal) {}

    void a() { journal += 'a'; }
    void b() { journal += 'b'; }
    void fail() { throw std::runtime_error("out of ink"); }
    // Removes itself and the listener a() while the event that called it is still being
    // dispatched.
    void leave() {
        journal += 'x';
        EventMgr::RemoveListener(EventTypes::StartGame, this, &Scribe::leave);
        EventMgr::RemoveListener(EventTypes::StartGame, this, &Scribe::a);
    }
    void numbers(int gold, int diamonds, int energy) { journal += fmt::format("{} {} {}", gold, diamonds, energy); }
    void text(const std::string& words) { journal += words; }

    std::string& journal;
};

class Events : public CoreTest {
protected:
    void listen(std::initializer_list<void (Scribe::*)()> methods) {
        for (const auto method : methods)
            EventMgr::AddListener(EventTypes::StartGame, &scribe, method);
    }
    std::string dispatch() {
        EventMgr::DispatchEvent(EventTypes::StartGame);
        return std::exchange(journal, "");
    }
    std::string playFor(double seconds) {
        play(seconds);
        return std::exchange(journal, "");
    }

    // Declared before the scribe, which holds a reference to it, so that it is destroyed after the
    // scribe.
    std::string journal;
    Scribe scribe{journal};
};

TEST_F(Events, ListenersRunInOrderAndRemovingTakesTheLastEqualOne) {
    EXPECT_EQ(dispatch(), "");
    listen({&Scribe::a, &Scribe::b, &Scribe::a});
    Scribe stranger(journal);
    // The stranger has the same method but is another owner, so nothing is removed.
    EventMgr::RemoveListener(EventTypes::StartGame, &stranger, &Scribe::a);
    EXPECT_EQ(dispatch(), "aba");
    // Of a, b, a the last a goes, leaving "ab"; taking the first would leave "ba".
    EventMgr::RemoveListener(EventTypes::StartGame, &scribe, &Scribe::a);
    EXPECT_EQ(dispatch(), "ab");
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(Events, ValuesArriveWhetherTakenByValueOrByReference) {
    EventMgr::AddListener(EventTypes::UpdateTopInfo, &scribe, &Scribe::numbers);
    EventMgr::AddListener(EventTypes::UnityLoginFailed, &scribe, &Scribe::text);
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a listener that takes its value by value
    EventMgr::AddListener(EventTypes::UnityLoginFailed, scribe, [this](std::string words) { journal += words; });
    EventMgr::DispatchEvent(EventTypes::UpdateTopInfo, 5, -1, 30);
    // A plain literal is sent, yet both listeners get a string, one by reference and one by value,
    // hence " no" twice.
    EventMgr::DispatchEvent(EventTypes::UnityLoginFailed, " no");
    EXPECT_EQ(journal, "5 -1 30 no no");
}

TEST_F(Events, RemovalsTakeEffectWithTheNextDispatch) {
    listen({&Scribe::leave, &Scribe::a, &Scribe::b});
    // The listeners of a dispatch are settled when it begins: a() still runs after leave() has
    // removed it, and is missing from the next round.
    EXPECT_EQ(dispatch(), "xab");
    EXPECT_EQ(dispatch(), "b");
}

TEST_F(Events, AListenerEndsWithItsOwnerEvenInMidDispatch) {
    auto doomed = std::make_unique<Scribe>(journal);
    // The first listener destroys the owner of the second, which must then be skipped, as calling
    // it would touch a dead object. Unlike an explicit removal, this counts at once.
    EventMgr::AddListener(EventTypes::StartGame, scribe, [&] { doomed.reset(); });
    EventMgr::AddListener(EventTypes::StartGame, doomed.get(), &Scribe::a);
    listen({&Scribe::b});
    EXPECT_EQ(dispatch(), "b");
}

TEST_F(Events, AThrowingListenerIsReportedOnceAndStopsNoOther) {
    listen({&Scribe::a, &Scribe::fail, &Scribe::b});
    EXPECT_EQ(dispatch(), "ab");
    EXPECT_EQ(dispatch(), "ab");  // as an event that comes every second would throw again
    // Two dispatches threw, but one warning is logged.
    EXPECT_THAT(logged, ElementsAre(Pair(LogLevel::Warning, EndsWith("eventName:StartGame\nError:out of ink"))));
    takeExceptions();
}

TEST_F(Events, AnotherSignatureIsRefusedWhenAddedAndReportedOnceWhenDispatched) {
    EventMgr::AddListener(EventTypes::UpdateTopInfo, &scribe, &Scribe::numbers);
    EventMgr::AddListener(EventTypes::UpdateTopInfo, &scribe, &Scribe::numbers);
    // The event already has listeners that take three ints, so one that takes nothing is turned
    // away at once.
    EXPECT_THROW(EventMgr::AddListener(EventTypes::UpdateTopInfo, &scribe, &Scribe::a), std::invalid_argument);
    EventMgr::DispatchEvent(EventTypes::UpdateTopInfo);
    EXPECT_EQ(journal, "");
    // A dispatch without the three values calls neither listener, and gives one warning for the
    // event, not one for each listener.
    EXPECT_THAT(logged, ElementsAre(Pair(LogLevel::Warning, EndsWith("eventName:UpdateTopInfo"))));
    takeExceptions();
}

TEST_F(Events, TheHeartbeatAnnouncesANewDayOnceAndBeforeTheCountdowns) {
    EventMgr::AddListener(EventTypes::CheckIsOverDay, &scribe, &Scribe::a);
    ClintStatus::Instance().addTimerUpdate(&scribe, &Scribe::b);
    ClintStatus::Instance().startTimer();
    EXPECT_EQ(playFor(1), "b");
    manager().dayChanged = true;
    // Of the two beats the first finds the new day and announces it before the countdown, "ab";
    // reading the flag cleared it, so the second gives just "b".
    EXPECT_EQ(playFor(2), "abb");
    ClintStatus::Instance().removeTimerUpdate(&scribe, &Scribe::b);
    EXPECT_EQ(playFor(2), "");
}

TEST_F(Events, ThereIsOneHeartbeatWhichOutlivesScenesAndFollowsGameTime) {
    ClintStatus::Instance().addTimerUpdate(&scribe, &Scribe::b);
    ClintStatus::Instance().startTimer();
    play(0.5);
    // Starting again restarts the count instead of adding a second heartbeat: beats fall at 1.5
    // and 2.5 seconds, and the next, at 3.5, lies beyond the 3.4 seconds played. Two heartbeats
    // side by side would write more.
    ClintStatus::Instance().startTimer();
    scene().replace(*Template::parse("{}", "Empty.json"));
    EXPECT_EQ(playFor(2.9), "bb");
    GameTime::get().setScale(0);
    EXPECT_EQ(playFor(3), "");
}

}  // namespace
