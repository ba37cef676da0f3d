/*
 * Keeps a mutex-guarded stack of clean-ups for the whole process, which `runShutdown` empties from
 * the top.
 */
#include "engine/base/Shutdown.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> cleanUps;

std::function<void()> takeLatest() {
    const std::scoped_lock lock(mutex);
    if (cleanUps.empty())
        return {};
    std::function<void()> latest = std::move(cleanUps.back());
    cleanUps.pop_back();
    return latest;
}

}  // namespace

void atShutdown(std::function<void()> cleanUp) {
    const std::scoped_lock lock(mutex);
    cleanUps.push_back(std::move(cleanUp));
}

void runShutdown() {
    // The mutex is free again while a clean-up runs, so one may call `atShutdown`; what it adds
    // runs next.
    while (const std::function<void()> cleanUp = takeLatest())
        cleanUp();
}

}  // namespace engine
