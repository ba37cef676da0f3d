#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace engine {

/// A list of listeners, each of which ends with its owner. Listeners may change the list while it is emitted.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void connect(const Object& owner, Listener listener) {
        std::erase_if(slots, [](const auto& slot) { return !slot->owner; });
        slots.push_back(std::make_shared<Slot>(Slot{owner, std::move(listener)}));
    }

    template <class Self, class Base>
    void connect(Self* owner, void (Base::*method)(Args...)) {
        connect(*owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Connects in place of whatever that owner had connected before.
    void reconnect(const Object& owner, Listener listener) {
        disconnect(owner);
        connect(owner, std::move(listener));
    }

    void disconnect(const Object& owner) {
        for (const auto& slot : slots)
            if (slot->owner == &owner)
                slot->owner = nullptr;
    }

    void clear() {
        for (const auto& slot : slots)
            slot->owner = nullptr;
    }

    void emit(Args... args) const {
        for (const auto& slot : std::vector(slots))
            if (slot->owner)
                guarded([&] { slot->listener(args...); });
    }

    int size() const {
        return int(std::ranges::count_if(slots, [](const auto& slot) { return bool(slot->owner); }));
    }

private:
    struct Slot {
        Ref<const Object> owner;
        Listener listener;
    };
    std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace engine
