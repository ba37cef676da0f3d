#pragma once

#include "core/pools/Pool.h"

namespace GameDevTools {

class PoolException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The scene's pools, one for each template. It trims them, and destroys their copies when the scene ends; a pool that
/// someone still holds then goes on working, untrimmed. A null template throws, except in `HasPool`.
class PoolManager : public engine::Component {
public:
    /// The scene's registry, made on demand.
    static PoolManager& Instance();

    /// The template's pool; the numbers count only if it has none yet.
    static std::shared_ptr<Pool> GetPoolSafe(const engine::Template* prefab, int maxCount, int prepareCount,
                                             float interval);
    /// Throws PoolException if the template has no pool.
    static std::shared_ptr<Pool> GetPool(const engine::Template* prefab);
    /// Throws PoolException if the template has one already.
    static std::shared_ptr<Pool> AddPool(const engine::Template* prefab, int maxCount, int prepareCount,
                                         float interval);
    static bool HasPool(const engine::Template* prefab);
    static bool HasPool(const std::shared_ptr<Pool>& pool);
    /// These throw PoolException if there is no such pool.
    static void RemovePool(const engine::Template* prefab, bool destroyObjects);
    static void RemovePool(std::shared_ptr<Pool> pool, bool destroyObjects);

    int Count() const { return static_cast<int>(poolList.size()); }
    /// In the order of registration.
    Pool& operator[](int index) const { return *poolList.at(index); }
    Pool& operator[](const engine::Template& prefab) const { return *GetPool(&prefab); }

    void describe(engine::Fields& fields) override { fields("poolList", describedPools); }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { stopRoutines(); }
    void onDestroy() override;

    std::shared_ptr<Pool> find(const engine::Template* prefab) const;
    std::shared_ptr<Pool> enter(Pool pool);
    static engine::Routine RemoveCoroutine(std::shared_ptr<Pool> pool);

    std::vector<Pool> describedPools;
    std::vector<std::shared_ptr<Pool>> poolList;
};

}  // namespace GameDevTools
