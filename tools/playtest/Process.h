#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

/// What it takes to restart the game, whose managers last as long as their process.
namespace playtest {

/// Runs `body` in a copy of this process, and gives the status that it ends with.
int inChildProcess(const std::function<int()>& body);

/// Memory that stays common to this process and its children.
std::shared_ptr<void> sharedMemory(size_t size);

template <class T>
requires std::is_trivially_copyable_v<T>
class SharedValue {
public:
    SharedValue() { new (memory.get()) T(); }
    T& operator*() const { return *static_cast<T*>(memory.get()); }
    T* operator->() const { return &**this; }

private:
    std::shared_ptr<void> memory = sharedMemory(sizeof(T));
};

/// A new, empty folder that goes with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return location; }

private:
    std::string location;
};

}  // namespace playtest
