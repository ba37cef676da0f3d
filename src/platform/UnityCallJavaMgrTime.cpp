// The server time, and whether it makes the user a new one.
#include <nlohmann/json.hpp>

#include "core/log/Debugger.h"
#include "engine/content/Json.h"
#include "engine/time/WallClock.h"
#include "platform/UnityCallJavaMgr.h"

using namespace engine;

namespace {

/// The end of the year 9999. Anything later is no date, and would overflow the calendar's arithmetic.
constexpr std::int64_t kLastTimestamp = 253402300799;

// Indexed by the enumerator's value, so a new message type needs its name at the same position.
const char* nameOf(HttpCallbackMsgType msgType) {
    constexpr const char* kNames[] = {"UPDATE_SERVER_TIME"};
    return kNames[int(msgType)];
}

/// The server writes numbers with or without quotes. Empty if the answer has no such member.
std::string textAt(const Json& answer, const char* path) {
    const Json::json_pointer pointer(path);
    if (!answer.contains(pointer))
        return {};
    const Json& member = answer.at(pointer);
    // Quoted and bare numbers come out as the same text, so "0" and 0 both pass the check of the
    // code. Members of other kinds give empty text.
    return member.is_string() ? member.get<std::string>() : member.is_number() ? member.dump() : "";
}

// An unreadable date leaves new_user as it was. The date is local time, so the zone is taken off
// before comparing: created at 08:00 in UTC+8 means 00:00 UTC. Exactly 86400 seconds later the
// account is still new, one second after that it is not.
void judgeNewUser(UserInfo& user, std::int64_t serverTime) {
    const auto createdLocally = DateTime::parse(user.created_at);
    if (!createdLocally)
        return Debugger::Log("the account's creation date is unreadable: {}", user.created_at);
    const std::int64_t created = createdLocally->seconds() - WallClock::get().zoneSeconds();
    user.new_user = serverTime - created <= BridgeClient::newUserDefineTime;
}

/// A time that is known is never changed.
void takeTime(BridgeClient& client, std::int64_t seconds) {
    // Zero stands for a time not yet obtained.
    if (client.nowTimespan != 0)
        return;
    client.nowTimespan = seconds;
    client.isgettime = true;
}

}  // namespace

void UnityCallJavaMgr::UpdateServerTime() {
    BridgeClient& client = BridgeClient::get();
    if (developerMode()) {
        Debugger::Log("MyGameMgr.Instance.nowTimespan: {}", client.nowTimespan);
        // Local time less eight hours gives UTC: 08:00 on the device becomes 00:00. No new-user
        // check takes place on this path.
        takeTime(client, WallClock::get().local().seconds() - BridgeClient::kServerZoneSeconds);
        return;
    }
    // debugEnv must be set by now, as it picks the server. The answer comes back through
    // actHttpCallSuccess or actHttpCallFailed, carrying the tag given here.
    HttpGet(debugEnv ? httpUrl_updateServerTime_test : httpUrl_updateServerTime_formal,
            std::make_shared<UnityHttpCallback>(HttpCallbackMsgType::UPDATE_SERVER_TIME));
}

void UnityCallJavaMgr::OnHttpCallSuccess(HttpCallbackMsgType msgType, const std::string& result) {
    Debugger::Log("HttpCallSuccess--msgType:{},result:{}", nameOf(msgType), result);
    // Malformed text yields a discarded value instead of an exception; textAt finds no code in it,
    // so it is logged as an error like a refused request.
    const Json answer = Json::parse(result, nullptr, /*allow_exceptions=*/false);
    if (textAt(answer, "/code") != "0")
        return Debugger::Log("OnHttpCallSuccess-网络请求错误：msgType：{}  result:{}", nameOf(msgType), result);
    if (msgType != HttpCallbackMsgType::UPDATE_SERVER_TIME)
        return;

    const auto serverTime = parseNumber<std::int64_t>(textAt(answer, "/data/timestamp"));
    // The range check comes before any use, so neither the user nor the client is touched by a bad
    // timestamp.
    if (!serverTime || *serverTime < 0 || *serverTime > kLastTimestamp)
        return Debugger::Log("the server's answer holds no time: {}", result);
    Debugger::Log("serverTime: {}", *serverTime);

    BridgeClient& client = BridgeClient::get();
    // judgeNewUser needs a user to write to, even if none has been filled in yet.
    if (!client.userInfo)
        client.userInfo.emplace();
    // Judged against this answer's own time, on every answer, whereas takeTime keeps the first.
    judgeNewUser(*client.userInfo, *serverTime);
    takeTime(client, *serverTime);
}

// Only logs: there is no retry, and nowTimespan and new_user keep their values.
void UnityCallJavaMgr::OnHttpCallFailed(HttpCallbackMsgType msgType, const std::string& result) {
    Debugger::Log("HttpCallFailed--msgType:{},result:{}", nameOf(msgType), result);
}
