#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/base/Ref.h"

/// Something to call, with any signature, that falls silent when its owner is destroyed.
class Listener {
public:
    /// A member function. Two listeners made from the same object and function are equal.
    template <class Self, class Base, class Result, class... Args>
    Listener(Self* target, Result (Base::*method)(Args...))
        : Listener(*target, [target, method](Args... args) { (target->*method)(args...); }) {
        identity = method;
        sameIdentity = [](const std::any& a, const std::any& b) {
            return a.type() == b.type() && any_cast<decltype(method)>(a) == any_cast<decltype(method)>(b);
        };
    }

    /// Any other callable; it equals no listener, and so stays until its owner is destroyed.
    template <class Callable>
    Listener(const engine::Object& owner, Callable callable)
        : owner(owner), function(byConstReference(std::function(std::move(callable)))) {}

    bool alive() const { return bool(owner); }
    bool sameSignature(const Listener& other) const { return function.type() == other.function.type(); }
    bool operator==(const Listener& other) const {
        return owner == other.owner && sameIdentity && sameIdentity(identity, other.identity);
    }

    /// Calls it if it takes exactly these types, and says whether it does.
    template <class... Args>
    bool tryCall(const Args&... args) const {
        const auto* typed = any_cast<std::function<void(const Args&...)>>(&function);
        if (typed)
            (*typed)(args...);
        return typed != nullptr;
    }

private:
    /// Taking a value and taking a const reference count as the same signature.
    template <class Result, class... Args>
    static std::function<void(const std::decay_t<Args>&...)> byConstReference(std::function<Result(Args...)> call) {
        return call;
    }

    engine::Ref<const engine::Object> owner;
    std::any function;
    std::any identity;
    bool (*sameIdentity)(const std::any&, const std::any&) = nullptr;
};

/// Listeners of one signature, in the order in which they were added.
class ListenerChain {
public:
    /// Throws if the listener's signature differs from the others'.
    void add(Listener listener);
    /// Removes the last equal listener, if there is one.
    void remove(const Listener& listener);
    /// A copy to call, which changes to the chain leave as it is.
    std::vector<Listener> snapshot() const { return listeners; }
    /// The listeners whose owner lives.
    int size() const;

private:
    std::vector<Listener> listeners;
};
