/*
 * Covers the two kinds of singleton, plain objects and components, and the game manager with its
 * helpers. Plain ones belong to the running Engine, while components live on nodes that outlast a
 * scene change.
 */
#include <thread>

#include "core/CoreTest.h"
#include "core/Singleton.h"
#include "core/audio/AudioManager.h"
#include "core/log/DebugMananger.h"
#include "core/ui/UIManager.h"

using namespace engine;

namespace {

struct Counter : Singleton<Counter> {
    Counter() {
        // The exchange clears the flag as it reads it, so one attempt fails and the next succeeds.
        // A failed attempt does not reach the count.
        if (std::exchange(failNext, false))
            throw std::runtime_error("not yet");
        ++made;
    }

    static inline bool failNext = false;
    static inline std::atomic<int> made = 0;
    int value = 0;
};

struct Lonely : UnitySingleton<Lonely> {};

using Singletons = CoreTest;

TEST_F(Singletons, APlainOneIsMadeOnceEvenAfterAFailureAndFromManyThreads) {
    // The counter is static and outlives the engine of each test, so it may hold counts from
    // elsewhere.
    Counter::made = 0;
    Counter::failNext = true;
    EXPECT_THROW(Counter::Instance(), std::runtime_error);

    std::array<Counter*, 8> seen{};
    {
        // The threads join at the end of this block, so every slot is written before it is read.
        std::vector<std::jthread> threads;
        threads.reserve(seen.size());
        for (Counter*& slot : seen)
            threads.emplace_back([&slot] { slot = &Counter::Instance(); });
    }
    EXPECT_THAT(seen, testing::Each(&Counter::Instance()));
    EXPECT_EQ(Counter::made, 1);
}

TEST(SingletonLifetime, EachEngineStartsAfresh) {
    for (int run = 0; run < 2; ++run) {
        const Engine running;
        // The value gets back to 1 in the second run only if the first engine took its instance
        // with it.
        EXPECT_EQ(++Counter::Instance().value, 1);
    }
}

TEST_F(Singletons, AComponentIsMadeOnDemandOutlivesScenesAndIsReplacedWhenDestroyed) {
    const Ref<Lonely> first = Lonely::Instance();
    EXPECT_THAT(first->node().name, testing::EndsWith("Lonely"));
    scene().replace(*Template::parse("{}", "Empty.json"));
    EXPECT_EQ(&Lonely::Instance(), first.get());

    first->node().destroyNow();
    EXPECT_TRUE(Lonely::Instance().alive());
}

TEST_F(Singletons, ASecondGameManagerGoesAndLeavesTheFirstAsItWas) {
    const Node& home = manager().node();
    manager().guidecode = 7;
    const Ref<Node> intruder = scene().create("Second");
    intruder->add<TestManager>();
    // The second manager's node is gone after a frame, and the switches and helpers must still be
    // those of the first.
    frames();

    EXPECT_FALSE(intruder);
    EXPECT_EQ(GameSwitches::get().guidecode, 7);
    EXPECT_EQ(home.get<UIManager>(), &UIManager::Instance());
    EXPECT_EQ(home.get<AudioManager>(), &AudioManager::Instance());
    EXPECT_EQ(home.get<DebugMananger>(), &DebugMananger::Instance());
}

TEST_F(Singletons, TheGameManagerSurvivesAHelperThatWasAskedForBeforeIt) {
    AudioManager::Instance();
    const Ref<TestManager> first = manager();
    frames();
    EXPECT_TRUE(first);
}

}  // namespace
