#pragma once

#include <algorithm>
#include <vector>

#include "core/Singleton.h"

namespace engine {
class Node;
}

/// Something that hurts the monsters whose colliders it touches.
class IColliderTrigger {
public:
    /// The node whose collider touches.
    virtual engine::Node* gameObject() const = 0;
    /// The change of HP for one touch.
    virtual float TriggerEnter() = 0;
    virtual bool IsHitBack() const = 0;

protected:
    ~IColliderTrigger() = default;
};

/// Where a monster asks whether what touched it does damage. A trigger removes itself before it ends.
class ColliderTriggerManager : public Singleton<ColliderTriggerManager> {
public:
    void SetColliderTrigger(IColliderTrigger& trigger) {
        if (std::ranges::count(colliderTriggers, &trigger) == 0)
            colliderTriggers.push_back(&trigger);
    }
    void RemoveColliderTrigger(IColliderTrigger& trigger) { std::erase(colliderTriggers, &trigger); }

    IColliderTrigger* GetColliderTrigger(const engine::Node& node) const {
        const auto found = std::ranges::find(colliderTriggers, &node, &IColliderTrigger::gameObject);
        return found == colliderTriggers.end() ? nullptr : *found;
    }

private:
    std::vector<IColliderTrigger*> colliderTriggers;
};
