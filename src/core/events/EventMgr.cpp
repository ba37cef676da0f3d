#include "core/events/EventMgr.h"

#include <map>

#include "core/Singleton.h"
#include "engine/base/Fatal.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

struct EventController : Singleton<EventController> {
    std::map<EventTypes, ListenerChain> eventDict;
};

}  // namespace

ListenerChain& EventMgr::chainOf(EventTypes eventName) {
    return EventController::Instance().eventDict[eventName];
}

int EventMgr::listenerCount() {
    int count = 0;
    for (const auto& [event, chain] : EventController::Instance().eventDict)
        count += chain.size();
    return count;
}

// The warnings bypass the logging gate, so that they also appear in release mode.
void EventMgr::dispatch(EventTypes eventName, const std::function<bool(const Listener&)>& tryCall) {
    for (const Listener& listener : chainOf(eventName).snapshot()) {
        try {
            if (listener.alive() && !tryCall(listener)) {
                Log::warning("{}: event callback object does not exist.eventName:{}", kEventFault, nameOf(eventName));
                return;
            }
        } catch (const Fatal&) {
            throw;
        } catch (const std::exception& error) {
            // Told once: an event such as the day check comes every second, and its listener would throw each time.
            Log::once(LogLevel::Warning,
                      fmt::format("{}\uFFFD\uFFFDevent callback object does not exist.eventName:{}\nError:{}",
                                  kEventFault, nameOf(eventName), error.what()));
        }
    }
}
