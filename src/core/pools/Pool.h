#pragma once

#include "engine/scene/Scene.h"

namespace GameDevTools {

/// Reuses the copies of one template. A copy is idle while it is hidden: hide it to give it back.
class Pool {
public:
    /// For a pool that a scene describes.
    Pool() = default;
    /// Throws if `prefab` is null.
    Pool(const engine::Template* prefab, int maxCount, int prepareCount, float interval);
    void describe(engine::Fields& fields);

    /// The oldest idle copy, else a new one, shown under `parent`; null if the pool is at its cap.
    engine::Node* Get(engine::Node* parent = nullptr, bool* isNewInstance = nullptr);
    /// The same, at this place in the world.
    engine::Node* Get(engine::Vec3 position, engine::Quat rotation, engine::Node* parent = nullptr,
                      bool* isNewInstance = nullptr);
    /// The component of the copy that either form gives, or null.
    template <class T, class... Args>
    T* Get(Args... args) {
        const engine::Node* copy = Get(args...);
        return copy ? copy->get<T>() : nullptr;
    }

    /// Destroys idle copies, oldest first, until no more than `max` copies are left or none is idle.
    void RemoveObject(int max);
    void DestroyObjects();

    const engine::Template* Prefab() const { return prefab; }
    /// Lent and idle copies together.
    int Count() const { return static_cast<int>(pooled.size()); }
    /// Seconds between two trims.
    float Interval() const { return std::max(interval, kShortestInterval); }
    void SetInterval(float seconds) { interval = seconds; }

    int maxCount = 0;      ///< no cap if 0 or less
    int prepareCount = 0;  ///< how many copies the trim leaves

private:
    static constexpr float kShortestInterval = 0.1f;

    engine::Node* lend(engine::Node* parent, bool* isNewInstance, const std::function<void(engine::Node&)>& place);

    const engine::Template* prefab = nullptr;
    float interval = 1;
    std::vector<engine::Ref<engine::Node>> pooled;
};

/// The template; throws if it is null.
const engine::Template& requirePrefab(const engine::Template* prefab);

}  // namespace GameDevTools
