/*
 * Keeps one Pool per template in poolList and runs a trimming routine for each. The static calls
 * go through Instance(), which finds or makes the registry, and then through find and enter, which
 * look up and append entries. Trimming is started by AddPool when the component is active and by
 * onEnable for the whole list, so pools entered by onCreate wait for onEnable. Every entry has a
 * template, because Pool's constructor and onCreate both keep null ones out.
 */
#include "core/pools/PoolManager.h"

#include "engine/base/Log.h"

using namespace engine;

namespace GameDevTools {

PoolManager& PoolManager::Instance() {
    // The reference outlives a scene, so it is tested on each call; a registry placed in the scene
    // is taken before a new one is made.
    static Ref<PoolManager> instance;
    if (!instance)
        instance = Scene::get().find<PoolManager>();
    if (!instance)
        instance = Scene::get().create("PoolManager").add<PoolManager>();
    return *instance;
}

std::shared_ptr<Pool> PoolManager::GetPoolSafe(const Template* prefab, int maxCount, int prepareCount, float interval) {
    return HasPool(prefab) ? GetPool(prefab) : AddPool(prefab, maxCount, prepareCount, interval);
}

std::shared_ptr<Pool> PoolManager::GetPool(const Template* prefab) {
    if (std::shared_ptr<Pool> pool = Instance().find(&requirePrefab(prefab)))
        return pool;
    throw PoolException(fmt::format(R"("{}" pool does not exist.)", prefab->rootName()));
}

std::shared_ptr<Pool> PoolManager::AddPool(const Template* prefab, int maxCount, int prepareCount, float interval) {
    std::shared_ptr<Pool> pool = Instance().enter(Pool(prefab, maxCount, prepareCount, interval));
    if (Instance().active())
        Instance().start(RemoveCoroutine(pool));
    return pool;
}

bool PoolManager::HasPool(const Template* prefab) {
    return Instance().find(prefab) != nullptr;
}

bool PoolManager::HasPool(const std::shared_ptr<Pool>& pool) {
    // Another pool for the same template does not count: the entry must be this very object.
    return pool && Instance().find(pool->Prefab()) == pool;
}

void PoolManager::RemovePool(const Template* prefab, bool destroyObjects) {
    RemovePool(GetPool(prefab), destroyObjects);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as it may be an entry of the list it is erased from
void PoolManager::RemovePool(std::shared_ptr<Pool> pool, bool destroyObjects) {
    if (!pool)
        throw std::invalid_argument("pool is null");
    if (!HasPool(pool))
        throw PoolException("Pool does not exist.");
    if (destroyObjects)
        pool->DestroyObjects();
    std::erase(Instance().poolList, pool);
}

void PoolManager::onCreate() {
    const bool anyWithoutPrefab = std::erase_if(describedPools, [](const Pool& pool) { return !pool.Prefab(); }) > 0;
    for (const Pool& pool : describedPools)
        enter(pool);
    // The others are entered and the registry works, so this is told as a stopped exception is, and is not thrown:
    // what leaves a set-up hook ends the game.
    if (anyWithoutPrefab)
        Log::once(LogLevel::Exception, "There was a pool where there is no prefab.");
}

void PoolManager::onEnable() {
    for (const std::shared_ptr<Pool>& pool : poolList)
        start(RemoveCoroutine(pool));
}

void PoolManager::onDestroy() {
    // The list is emptied first, so the registry holds no pool while their copies are being
    // destroyed.
    for (const std::shared_ptr<Pool>& pool : std::exchange(poolList, {}))
        pool->DestroyObjects();
}

std::shared_ptr<Pool> PoolManager::find(const Template* prefab) const {
    const auto found = std::ranges::find(poolList, prefab, &Pool::Prefab);
    return found == poolList.end() ? nullptr : *found;
}

std::shared_ptr<Pool> PoolManager::enter(Pool pool) {
    if (find(pool.Prefab()))
        throw PoolException(fmt::format(R"("{}" pool already exist.)", pool.Prefab()->rootName()));
    return poolList.emplace_back(std::make_shared<Pool>(std::move(pool)));
}

Routine PoolManager::RemoveCoroutine(std::shared_ptr<Pool> pool) {
    while (true) {
        // With prepareCount 5 and 12 copies, 4 of them idle, this destroys the 4 and leaves 8. The
        // interval is read anew each round, so SetInterval takes effect after the wait under way.
        pool->RemoveObject(pool->prepareCount);
        co_await waitSeconds(pool->Interval());
    }
}

}  // namespace GameDevTools
