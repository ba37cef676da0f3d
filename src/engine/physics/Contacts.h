#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Collider;
class Node;

/// Remembers which nodes touch from step to step, and tells both sides when that begins and ends.
class Contacts {
public:
    /// The two colliders touch in this step; saying so again changes nothing.
    void note(Collider& a, Collider& b);
    /// Drops a collider's contacts without a word, so that they begin anew when it comes back.
    void forget(const Collider& collider);
    /// Ends the step by running the contact hooks, which may change anything.
    void deliver();

private:
    struct Pair {
        const Node* first;
        const Node* second;
        bool trigger;
        auto operator<=>(const Pair&) const = default;
    };

    struct Contact {
        Pair pair;
        Ref<Collider> a;
        Ref<Collider> b;
        /// Gives deliveries an order that does not depend on addresses.
        std::uint64_t serial;
        bool touching;
    };

    std::vector<Contact> takeEnded();

    std::map<Pair, Contact> current;
    std::vector<Contact> begun;
    std::uint64_t nextSerial = 0;
};

}  // namespace engine
