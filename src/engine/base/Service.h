#pragma once

#include <stdexcept>

namespace engine {

/// A part of the engine of which there is one while the `Engine` that owns it lives.
template <class T>
class Service {
public:
    static T& get() {
        if (!current)
            throw std::logic_error("the engine is not running");
        return static_cast<T&>(*current);
    }
    static bool running() { return current != nullptr; }

protected:
    ~Service() { current = nullptr; }

private:
    Service() { current = this; }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    friend T;

    static inline Service* current = nullptr;
};

}  // namespace engine
