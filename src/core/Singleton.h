#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/base/Shutdown.h"

/// Base of a plain manager of which there is one. It is made on first use, on any thread, and lives until the engine
/// stops.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (T* existing = instance.load())
            return *existing;
        const std::scoped_lock lock(mutexLock);
        if (!instance) {
            auto made = std::make_shared<T>();
            instance = made.get();
            engine::atShutdown([made] { instance = nullptr; });
        }
        return *instance;
    }

private:
    Singleton() = default;
    friend T;

    static inline std::atomic<T*> instance = nullptr;
    static inline std::mutex mutexLock;
};
