/*
 * Checks the queue that brings host callbacks to the main thread. Calls posted with Host::post()
 * and faults handed over with carry() wait in one queue, in order, until a frame delivers them;
 * the Counter records which arrived. Java is not needed for this, and without it direct calls to
 * the host fail.
 */
#include <thread>

#include "engine/content/ContentError.h"
#include "engine/java/Host.h"
#include "engine/java/JniHost.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Counter : public HostCallback {
public:
    Counter() : HostCallback("test.Counter") { bind("count", &Counter::count); }

    std::vector<int> counted;
    // Does nothing unless a test sets it, so count() can call it without a check.
    std::function<void()> onCount = [] {};

private:
    void count(std::int32_t number) {
        counted.push_back(number);
        onCount();
    }
};

using HostTest = EngineTest;

TEST_F(HostTest, ABadCallbackDoesNotHoldUpTheOthers) {
    const auto counter = std::make_shared<Counter>();
    Host::get().post(counter, "count", {1});
    Host::get().post(counter, "count", {"two"});
    Host::get().post(counter, "count");
    Host::get().post(counter, "unheardOf", {3});
    Host::get().post(counter, "count", {4});
    frames();
    EXPECT_THAT(counter->counted, ElementsAre(1, 4));
    // The two bad arguments fail alike, and are told once.
    EXPECT_THAT(takeExceptions(), ElementsAre("argument 1 of a host callback is missing or of another type"));
}

TEST_F(HostTest, AnAnswerNeverRunsInsideTheCallThatCausedIt) {
    const auto counter = std::make_shared<Counter>();
    // Posts from inside a delivery. The new call must wait for the next frame, or a callback that
    // answers itself would keep one frame going forever.
    counter->onCount = [&] { Host::get().post(counter, "count", {2}); };
    Host::get().post(counter, "count", {1});
    EXPECT_THAT(counter->counted, ElementsAre());
    frames();
    EXPECT_THAT(counter->counted, ElementsAre(1));
    frames();
    EXPECT_THAT(counter->counted, ElementsAre(1, 2));
}

TEST_F(HostTest, AFaultMetOnAnotherThreadIsThrownOnTheMainOneInItsPlace) {
    const auto counter = std::make_shared<Counter>();
    Host::get().post(counter, "count", {1});
    // Joining before the next post fixes the fault's place between the two calls.
    std::thread([] { Host::get().carry(std::make_exception_ptr(ContentError("Servers.json", "torn"))); }).join();
    Host::get().post(counter, "count", {2});
    EXPECT_THAT([this] { frames(); }, testing::ThrowsMessage<ContentError>("Servers.json: torn"));
    // The throw leaves the frame at the fault, so the call behind it has not been delivered.
    EXPECT_THAT(counter->counted, ElementsAre(1));
}

TEST_F(HostTest, WithoutJavaThereIsNoHostAndACallFails) {
    EXPECT_EQ(findJniHost(), nullptr);
    EXPECT_THROW(HostActivity("tufka.engine.Player").call("vibrate"), HostError);
}

}  // namespace
