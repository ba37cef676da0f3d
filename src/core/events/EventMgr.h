#pragma once

#include <string>

#include "core/events/EventTypes.h"
#include "core/events/Listener.h"

/// The event bus. Listeners are called at once, in the order in which they were added, and end with their owner.
///
///     EventMgr::AddListener(EventTypes::EnterLv, this, &LevelManger::OnEnterLv);
///     EventMgr::DispatchEvent(EventTypes::EnterLv, 3);
class EventMgr {
public:
    /// Throws if the event already has listeners that take other arguments.
    template <class Self, class Method>
    requires std::is_member_function_pointer_v<Method>
    static void AddListener(EventTypes eventName, Self* target, Method method) {
        chainOf(eventName).add(Listener(target, method));
    }

    /// A lambda, which listens for as long as `owner` lives.
    template <class Callable>
    static void AddListener(EventTypes eventName, const engine::Object& owner, Callable callable) {
        chainOf(eventName).add(Listener(owner, std::move(callable)));
    }

    template <class Self, class Method>
    static void RemoveListener(EventTypes eventName, Self* target, Method method) {
        chainOf(eventName).remove(Listener(target, method));
    }

    /// The values must have exactly the listeners' types; text is a `std::string`. A mismatch, or an exception in a
    /// listener, is logged as a warning.
    template <class... Args>
    static void DispatchEvent(EventTypes eventName, const Args&... args) {
        dispatch(eventName, [&](const Listener& listener) { return listener.tryCall<Payload<Args>...>(args...); });
    }

    /// The listeners of every event whose owner lives: as the player comes and goes, this stays level.
    static int listenerCount();

private:
    template <class T>
    using Payload = std::conditional_t<std::is_array_v<T>, std::string, T>;

    static ListenerChain& chainOf(EventTypes eventName);
    static void dispatch(EventTypes eventName, const std::function<bool(const Listener&)>& tryCall);
};
