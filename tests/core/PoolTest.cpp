/*
 * Exercises the four kinds of reuse: a Pool that lends copies of one prefab, the PoolManager that
 * keeps one pool for a template, a UnitPool with a fixed number of named entries, and the
 * QuotedPool for plain objects. The fixture writes its prefabs before loading them, and the tests
 * let game time pass with play or frames wherever a pool acts on its own. A copy goes back to a
 * Pool simply by being hidden.
 */
#include "core/CoreTest.h"
#include "core/ResManager.h"
#include "core/pools/PoolManager.h"
#include "core/pools/QuotedPool.h"
#include "core/pools/UnitPool.h"

using namespace engine;
using namespace GameDevTools;
using testing::ElementsAre;
using testing::ThrowsMessage;

namespace {

class Pools : public CoreTest {
protected:
    Pools() {
        write("Prefabs/ExtraItem/pebble.json", R"({"active": false})");
        write("Prefabs/DropItem/acorn.json", "{}");
        pebble = ResManager::LoadExtraPrefab("pebble");
    }

    // Holds the copies as Ref and not as plain pointers, so that a test can still ask about a copy
    // that the pool has destroyed.
    static std::vector<Ref<Node>> take(Pool& pool, int count) {
        std::vector<Ref<Node>> copies;
        while (count-- > 0)
            copies.emplace_back(pool.Get());
        return copies;
    }

    const Template* pebble;
};

TEST_F(Pools, APoolLendsItsOldestHiddenCopyAndStopsAtItsCap) {
    Pool pool(pebble, 3, 0, 1);
    const auto copies = take(pool, 3);
    EXPECT_EQ(pool.Get(), nullptr);

    copies[1]->hide();
    copies[2]->hide();
    Node& shelf = make(R"({"position": [5, 0, 0]})");
    bool isNew = true;
    // Copies 1 and 2 are both idle, and the older one wins. The position is given in world space:
    // under a shelf at x = 5, x = 1 becomes 1 - 5 = -4.
    EXPECT_EQ(pool.Get({1, 2, 3}, kNoRotation, &shelf, &isNew), copies[1].get());
    EXPECT_FALSE(isNew);
    EXPECT_TRUE(copies[1]->active());
    expectNear(copies[1]->localPosition(), {-4, 2, 3});

    // A destroyed copy no longer counts towards the cap of 3, so there is room to make a new one.
    copies[2]->destroyNow();
    EXPECT_TRUE(pool.Get(nullptr, &isNew)->active());
    EXPECT_TRUE(isNew);
    EXPECT_EQ(pool.Count(), 3);
}

TEST_F(Pools, TheTrimDestroysIdleCopiesOldestFirstDownToItsFloor) {
    // A cap of 0 sets no limit, as the five copies below show. The floor is 2 and the trim runs
    // every second.
    const auto pool = PoolManager::GetPoolSafe(pebble, 0, 2, 1);
    EXPECT_EQ(pool->Count(), 0);
    const auto copies = take(*pool, 5);
    const auto alive = testing::IsTrue();
    const auto gone = testing::IsFalse();

    copies[3]->hide();
    play(1.1);
    EXPECT_THAT(copies, ElementsAre(alive, alive, alive, gone, alive));
    // Four copies are left and all are idle now, so the trim may take two, 0 and 1, before it
    // meets the floor. Copies 2 and 4 are hidden but alive.
    for (const int i : {0, 1, 2, 4})
        copies[i]->hide();
    play(1.1);
    EXPECT_THAT(copies, ElementsAre(gone, gone, alive, gone, alive));
}

TEST_F(Pools, TheRegistryHoldsOnePoolForATemplate) {
    EXPECT_THROW(PoolManager::GetPoolSafe(nullptr, 0, 0, 1), std::invalid_argument);
    EXPECT_THAT([&] { PoolManager::GetPool(pebble); },
                ThrowsMessage<PoolException>(R"("pebble" pool does not exist.)"));

    // Intervals below 0.1 s are raised to 0.1.
    const auto pool = PoolManager::GetPoolSafe(pebble, 4, 0, 0.05f);
    EXPECT_EQ(pool->Interval(), 0.1f);
    EXPECT_EQ(PoolManager::GetPoolSafe(pebble, 9, 9, 9), pool);
    EXPECT_THROW(PoolManager::AddPool(pebble, 0, 0, 1), PoolException);

    const Ref<Node> copy = pool->Get();
    PoolManager::RemovePool(pebble, true);
    frames();
    EXPECT_FALSE(copy);
    EXPECT_THAT([&] { PoolManager::RemovePool(pool, true); }, ThrowsMessage<PoolException>("Pool does not exist."));
}

TEST_F(Pools, ARegistryDescribedByASceneReportsAPoolWithoutATemplateAndKeepsTheOthers) {
    make(R"({"PoolManager": {"poolList": [{}, {"prefab": "Prefabs/ExtraItem/pebble", "maxCount": 2}]}})");
    EXPECT_THAT(takeExceptions(), ElementsAre(testing::HasSubstr("There was a pool where there is no prefab.")));
    EXPECT_EQ(PoolManager::GetPool(pebble)->maxCount, 2);
}

TEST_F(Pools, AHeldPoolGoesOnWorkingAfterItsSceneHasEnded) {
    const auto pool = PoolManager::GetPoolSafe(pebble, 1, 0, 1);
    pool->Get();
    scene().replace(*Template::parse("{}", "Empty.json"));
    EXPECT_FALSE(PoolManager::HasPool(pool));
    // The cap is 1 and the only copy ended with its scene, so this works only if the pool forgets
    // dead copies.
    EXPECT_NE(pool->Get(), nullptr);
}

TEST_F(Pools, AUnitPoolsEntriesStayBoundToTheirNames) {
    UnitPool pool(2);
    EXPECT_EQ(pool.GetOneGameObject("pebble", LoadType::Drop), nullptr) << "not in that folder, and takes no room";
    Node* first = pool.GetOneGameObject("pebble", LoadType::Extra);
    EXPECT_NE(pool.GetOneGameObject("pebble", LoadType::Extra), first);
    EXPECT_EQ(pool.GetOneGameObject("pebble", LoadType::Extra), nullptr);

    pool.GiveBackGameObject(*first);
    // A returned entry is idle but still belongs to pebble, so another name finds no room.
    EXPECT_EQ(pool.GetOneGameObject("acorn", LoadType::Drop), nullptr);
    EXPECT_EQ(pool.GetOneGameObject("pebble", LoadType::Extra), first);
    EXPECT_FALSE(first->active());
}

struct Note : IQuoted {
    void Clear() override { ++timesCleared; }
    int timesCleared = 0;
};
struct LoudNote : Note {};

TEST_F(Pools, TheRecyclerHandsClearedObjectsBackInOrderAndByTheTypeTheyWereReturnedAs) {
    std::unique_ptr<Note> plain = QuotedPool::Get<Note>();
    std::unique_ptr<Note> asBase = QuotedPool::Get<LoudNote>(), asItself = QuotedPool::Get<LoudNote>();
    const Note* const expected[] = {asItself.get(), plain.get(), asBase.get()};
    QuotedPool::Return(std::move(plain));
    // The explicit type files this LoudNote under Note. Without one, the object's own type
    // decides, although the pointer below is also a Note pointer.
    QuotedPool::Return<Note>(std::move(asBase));
    QuotedPool::Return(std::move(asItself));

    const std::unique_ptr<Note> again[] = {QuotedPool::Get<LoudNote>(), QuotedPool::Get<Note>(),
                                           QuotedPool::Get<Note>()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(again[i].get(), expected[i]);
        EXPECT_EQ(again[i]->timesCleared, 1);
    }
    EXPECT_EQ(QuotedPool::Get<Note>()->timesCleared, 0);
}

}  // namespace
