/*
 * Keeps a table of touching node pairs and turns its changes into hook calls. During a step, note
 * marks pairs as touching and queues new ones in begun; deliver then tells of the ended trigger
 * contacts first and the new contacts after them. Serial numbers order the calls and tell a
 * renewed contact from an earlier one of the same pair.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using Hook = void (Component::*)(Collider&);

void tell(const Ref<Collider>& listener, const Ref<Collider>& other, Hook hook) {
    if (!listener)
        return;
    std::vector<Ref<Component>> components;  // a hook may add and remove some
    for (Component& component : listener->node().components())
        components.emplace_back(component);
    // The conditions are tested again before each call, since the hook before it may have changed
    // them.
    for (const Ref<Component>& component : components)
        if (component && component->active() && other)
            guarded([&] { (*component.*hook)(*other); });
}

}  // namespace

void Contacts::note(Collider& a, Collider& b) {
    // Ordering by address gives (a, b) and (b, a) the same key. Several colliders on the same two
    // nodes share one contact per trigger flag.
    const auto [first, second] = std::minmax<const Node*>({&a.node(), &b.node()}, std::less{});
    const Pair pair{first, second, a.isTrigger() || b.isTrigger()};
    if (const auto known = current.find(pair); known != current.end()) {
        known->second.touching = true;
        return;
    }
    begun.push_back({pair, &a, &b, nextSerial++, true});
    current.emplace(pair, begun.back());
}

void Contacts::forget(const Collider& collider) {
    std::erase_if(current, [&](const auto& entry) {
        return entry.second.a.get() == &collider || entry.second.b.get() == &collider;
    });
}

std::vector<Contacts::Contact> Contacts::takeEnded() {
    std::vector<Contact> ended;
    for (auto entry = current.begin(); entry != current.end();) {
        Contact& contact = entry->second;
        // Clears the mark for the next step, in which the pair must be noted again to survive.
        if (std::exchange(contact.touching, false)) {
            ++entry;
            continue;
        }
        // Solid contacts end without a hook.
        if (contact.pair.trigger)
            ended.push_back(contact);
        entry = current.erase(entry);
    }
    std::ranges::sort(ended, {}, &Contact::serial);
    return ended;
}

void Contacts::deliver() {
    // Emptied before any hook runs, so touches noted by a hook wait for the next delivery.
    const std::vector<Contact> entering = std::exchange(begun, {});
    for (const Contact& contact : takeEnded()) {
        tell(contact.a, contact.b, &Component::onTriggerExit);
        tell(contact.b, contact.a, &Component::onTriggerExit);
    }
    for (const Contact& contact : entering) {
        const auto known = current.find(contact.pair);
        if (known == current.end() || known->second.serial != contact.serial)
            continue;  // an earlier hook switched one side off
        const Hook hook = contact.pair.trigger ? &Component::onTriggerEnter : &Component::onCollisionEnter;
        tell(contact.a, contact.b, hook);
        tell(contact.b, contact.a, hook);
    }
}

}  // namespace engine
