#include "core/log/DebugMananger.h"

#include <mutex>

#include "core/Singleton.h"

using namespace engine;

namespace {

constexpr double kSecondsPerSample = 0.5;

/// Kept apart from the component: lines arrive before it exists, and from other threads.
struct Overlay : Singleton<Overlay> {
    std::mutex listLock;
    std::vector<std::string> debugInfoList;

    bool DebugInfo = false;
    int DebugCount = 0;
    bool allowShowFPS = false;
};

void clearLines() {
    const std::scoped_lock lock(Overlay::Instance().listLock);
    Overlay::Instance().debugInfoList.clear();
}

}  // namespace

void DebugMananger::Log(std::string line) {
    const std::scoped_lock lock(Overlay::Instance().listLock);
    Overlay::Instance().debugInfoList.push_back(std::move(line));
}

std::vector<std::string> DebugMananger::lines() {
    const std::scoped_lock lock(Overlay::Instance().listLock);
    return Overlay::Instance().debugInfoList;
}

void DebugMananger::DebugSwitch() {
    Overlay& overlay = Overlay::Instance();
    overlay.DebugInfo = !overlay.DebugInfo;
    if (overlay.DebugInfo) {
        clearLines();
        Log(std::to_string(++overlay.DebugCount));
    }
}

void DebugMananger::onStart() {
    prevTime = GameTime::get().realNow();
}

void DebugMananger::onFrame() {
    if (!Overlay::Instance().allowShowFPS)
        return;
    ++updateFrams;
    const double now = GameTime::get().realNow();
    if (now >= prevTime + kSecondsPerSample) {
        fps = static_cast<float>(updateFrams / (now - prevTime));
        prevTime = now;
        updateFrams = 0;
    }
}
