#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>

/// A plain object that QuotedPool can recycle.
class IQuoted {
public:
    virtual ~IQuoted() = default;
    /// Runs when the object is given back.
    virtual void Clear() = 0;
};

/// Recycles short-lived plain objects through one first-in first-out queue per type. Safe on any thread.
class QuotedPool {
public:
    /// The object that has waited longest in T's queue, else a new one.
    template <class T>
    static std::unique_ptr<T> Get() {
        if (std::unique_ptr<IQuoted> idle = take(typeid(T)))
            return std::unique_ptr<T>(static_cast<T*>(idle.release()));
        return std::make_unique<T>();
    }

    /// Clears the object and queues it under its own class.
    static void Return(std::unique_ptr<IQuoted> quoted);

    /// Clears the object and queues it under T, which may be a base of its class.
    template <class T>
    static void Return(std::type_identity_t<std::unique_ptr<T>> quoted) {
        put(typeid(T), std::move(quoted));
    }

private:
    static std::unique_ptr<IQuoted> take(std::type_index type);
    static void put(std::type_index type, std::unique_ptr<IQuoted> quoted);
};
