#pragma once

#include <atomic>

/// Base of an interface through which a lower folder calls the one object of a higher folder that implements it.
template <class Interface>
class Seam {
public:
    /// The object that serves now, or null.
    static Interface* current() { return static_cast<Interface*>(serving.load()); }

protected:
    ~Seam() {
        if (serving == this)
            serving = nullptr;
    }

    /// This object serves from now on, until it is destroyed or another takes over.
    void becomeCurrent() { serving = this; }

private:
    Seam() = default;
    friend Interface;

    static inline std::atomic<Seam*> serving = nullptr;
};
