/*
 * Lends copies of a template and reuses them. There is no call to give one back: a copy counts as
 * idle once it is inactive. Both forms of Get go through lend, which prefers an idle copy to a new
 * one.
 */
#include "core/pools/Pool.h"

using namespace engine;

namespace GameDevTools {

// Lets the constructor refuse a null template within its initializer list.
const Template& requirePrefab(const Template* prefab) {
    if (!prefab)
        throw std::invalid_argument("prefab is null");
    return *prefab;
}

Pool::Pool(const Template* prefab, int maxCount, int prepareCount, float interval)
    : maxCount(maxCount), prepareCount(prepareCount), prefab(&requirePrefab(prefab)), interval(interval) {}

void Pool::describe(Fields& fields) {
    fields("prefab", prefab)("maxCount", maxCount)("prepareCount", prepareCount)("interval", interval);
}

Node* Pool::Get(Node* parent, bool* isNewInstance) {
    return lend(parent, isNewInstance, [](Node&) {});
}

Node* Pool::Get(Vec3 position, Quat rotation, Node* parent, bool* isNewInstance) {
    return lend(parent, isNewInstance, [&](Node& copy) {
        copy.setPosition(position);
        copy.setRotation(rotation);
        copy.skipInterpolation();
    });
}

Node* Pool::lend(Node* parent, bool* isNewInstance, const std::function<void(Node&)>& place) {
    // Empty entries must go first, since the search below dereferences each one.
    std::erase(pooled, Ref<Node>());
    const auto idle = std::ranges::find_if(pooled, [](const Ref<Node>& copy) { return !copy->active(); });
    // A maxCount of 0 or less sets no limit. At 3, with Count() at 3 and none idle, the caller
    // gets null.
    const bool makesNew = idle == pooled.end() && (maxCount <= 0 || Count() < maxCount);
    if (isNewInstance)
        *isNewInstance = makesNew;
    if (idle == pooled.end() && !makesNew)
        return nullptr;

    Node& copy = makesNew ? instantiate(*prefab, parent) : **idle;
    if (makesNew)
        pooled.emplace_back(copy);
    else
        copy.setParent(parent);
    // Placed while still hidden, so that a reused copy does not show up at its old position.
    place(copy);
    copy.show();
    return &copy;
}

void Pool::RemoveObject(int max) {
    // Copies in use are passed over, so more than max may remain.
    for (auto copy = pooled.begin(); copy != pooled.end() && Count() > max;) {
        if (*copy && !(*copy)->active()) {
            (*copy)->destroy();
            copy = pooled.erase(copy);
        } else {
            ++copy;
        }
    }
}

void Pool::DestroyObjects() {
    // The list is emptied before the first destroy, so the loop runs over its own copy.
    for (const Ref<Node>& copy : std::exchange(pooled, {}))
        if (copy)
            copy->destroy();
}

}  // namespace GameDevTools
