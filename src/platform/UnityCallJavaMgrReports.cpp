// What the game tells the host about itself: analytics events, and its errors.
#include "core/log/Debugger.h"
#include "engine/content/Json.h"
#include "engine/time/WallClock.h"
#include "platform/UnityCallJavaMgr.h"

using namespace engine;

namespace {

// The quoted names in describe become the keys of the JSON sent to the host.
struct MyUnityLog {
    std::string time, type, logStr, stackTrace;

    void describe(Fields& fields) { fields("time", time)("type", type)("logStr", logStr)("stackTrace", stackTrace); }
};

/// With full-width colons, and the fraction in ten-thousandths of a second.
std::string reportTime() {
    const DateTime::Parts now = WallClock::get().local().parts();
    // The milliseconds are padded to three digits and a 0 is added: 42 ms is written as 0420.
    return fmt::format("{:04}-{:02}-{:02} {:02}：{:02}：{:02}：{:03}0", now.year, now.month, now.day, now.hour,
                       now.minute, now.second, now.millisecond);
}

}  // namespace

void UnityCallJavaMgr::AnalysisReportEvent(const std::string& eventId, const std::optional<std::string>& event_1,
                                           const std::optional<std::string>& event_2) {
    // GetISNewUser is consulted for this one event only, and not at all in developer mode.
    if (developerMode() || (eventId == AnalysisEventIdList::NewUserBehavior && !BridgeClient::get().GetISNewUser()))
        return;

    // Absent values are left out, not sent as empty text, so the host gets one to three arguments.
    HostArguments args{eventId};
    if (event_1) {
        Debugger::Log("UnityAnalysisReportEvent---eventId:{}  evenet_1:{}{}", eventId, *event_1,
                      event_2 ? "  evenet_2:" + *event_2 : "");
        args.emplace_back(*event_1);
    }
    if (event_2)
        args.emplace_back(*event_2);
    CallJavaFunc("onEvent", std::move(args));
}

// Passes on errors and exceptions alone. This filter keeps reporting from feeding itself: both
// CallJavaFunc and the handler below log their own failures as plain messages, which come back
// here and are dropped.
void UnityCallJavaMgr::LogMsgCallback(const std::string& logString, LogLevel type) const {
    if ((type != LogLevel::Error && type != LogLevel::Exception) || developerMode())
        return;
    try {
        const MyUnityLog report{reportTime(), type == LogLevel::Error ? "Error" : "Exception", logString,
                                Log::stackTrace()};
        CallJavaFunc("reportUnityLogException", {toJson(report)});
    } catch (const Fatal&) {
        throw;
    } catch (const std::exception& error) {
        // A plain message, which is not reported in turn.
        Log::info("Catch Unity Exception Report Error:{}", error.what());
    }
}
