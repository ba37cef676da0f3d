/*
 * Stands in for the phone's side of the host: it records each call and answers some of them as a
 * script says. connect installs it, and setAnswer and remove choose how it behaves. invoke then
 * records a call and picks the answer, which reply posts to the callback found in that record. The
 * record, the removed methods and the account's date are shared state, and the mutex is held while
 * invoke runs.
 */
#include "host/ScriptedHost.h"

#include <algorithm>
#include <ranges>

#include <fmt/ranges.h>

#include "engine/time/WallClock.h"

using namespace engine;

namespace {

using CallbackObject = std::shared_ptr<HostCallback>;

constexpr int kNoVideoAvailable = 20001;

/// The enum value whose place in `names` the word has.
template <class Answer>
void choose(Answer& answer, std::string_view word, std::initializer_list<std::string_view> names) {
    // The word's index becomes the enum value, so the names have to stand in the order of the
    // enumerators: "error" is at 2 among the video answers and gives the value 2.
    const auto found = std::ranges::find(names, word);
    if (found == names.end())
        throw std::invalid_argument(fmt::format("\"{}\" is none of {}", word, fmt::join(names, ", ")));
    answer = Answer(found - names.begin());
}

// A callback is written as the last part of its interface's name: "a.b.Listener" becomes Listener.
// A name without a dot stays whole, because npos + 1 is 0.
std::string spell(const HostValue& argument) {
    return std::visit(
        []<class T>(const T& value) -> std::string {
            if constexpr (std::same_as<T, std::monostate>)
                return "null";
            else if constexpr (std::same_as<T, CallbackObject>)
                return value->javaInterface().substr(value->javaInterface().rfind('.') + 1);
            else if constexpr (std::same_as<T, std::string>)
                return '"' + value + '"';
            else
                return fmt::to_string(value);
        },
        argument);
}

}  // namespace

// The reference is taken before the pointer is moved away. It stays good because the move leaves
// the object where it is, but just for as long as the Host keeps it.
ScriptedHost& ScriptedHost::connect() {
    auto owned = std::make_unique<ScriptedHost>();
    ScriptedHost& host = *owned;
    Host::get().connect(std::move(owned));
    return host;
}

// An unknown topic or word throws and leaves the answers as they were. Video::Silence has no word
// here, so it cannot be chosen this way.
void ScriptedHost::setAnswer(std::string_view topic, std::string_view answer) {
    if (topic == "video")
        choose(video, answer, {"reward", "skip", "error", "throw"});
    else if (topic == "privacy")
        choose(privacy, answer, {"agree", "refuse"});
    else if (topic == "login")
        choose(login, answer, {"ok", "fail"});
    else if (topic == "time")
        choose(time, answer, {"ok", "fail", "garbage"});
    else
        throw std::invalid_argument(fmt::format("\"{}\" is none of video, privacy, login, time", topic));
}

void ScriptedHost::remove(std::string method) {
    const std::scoped_lock lock(mutex);
    removed.push_back(std::move(method));
}

// Searches backwards, so the latest call of the method gets the answer, and does nothing if there
// was none. The call's last argument has to be its callback, or std::get throws. invoke already
// holds the mutex when it comes here, so the mutex must let its owner lock it again.
void ScriptedHost::reply(std::string_view method, std::string answer, HostArguments arguments) const {
    const std::scoped_lock lock(mutex);
    const auto call = std::ranges::find(record.rbegin(), record.rend(), method, &HostCall::method);
    if (call != record.rend())
        Host::get().post(std::get<CallbackObject>(call->arguments.back()), std::move(answer), std::move(arguments));
}

// An empty name lists all calls, oldest first, in a form such as login("abc", null, Listener).
std::vector<std::string> ScriptedHost::calls(std::string_view method) const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> lines;
    for (const HostCall& call : record)
        if (method.empty() || call.method == method)
            lines.push_back(
                fmt::format("{}({})", call.method, fmt::join(call.arguments | std::views::transform(spell), ", ")));
    return lines;
}

HostValue ScriptedHost::invoke(const HostCall& call) {
    const std::scoped_lock lock(mutex);
    // Recorded before anything can fail: reply needs the entry to find the callback, and a call
    // that throws is still listed by calls.
    record.push_back(call);
    const std::string& method = call.method;
    if (std::ranges::count(removed, method))
        throw HostError("no such method");

    // Logged in means that an account was created, which the first successful login does.
    if (method == "isLogin")
        return !accountCreated.empty();
    if (method == "checkPersonGuideDialog")
        reply(method, privacy == Privacy::Agree ? "onAgree" : "onDisagree");
    else if (method == "loginByDeviceId" || method == "loginByWeChat" || method == "refreshToken")
        answerLogin(method);
    else if (method == "getHttp")
        answerTime(method);
    else if (method == "showRewardVideoAd4Game")
        answerVideo(method);
    return call.result;
}

// A failed login leaves the account as it is. The first success fixes the creation date, and later
// ones repeat it, so the player stays the same for the life of this host.
void ScriptedHost::answerLogin(const std::string& method) {
    if (login == Login::Fail)
        return reply(method, "onFailed", {"the network is unreachable"});
    if (accountCreated.empty()) {
        const auto now = WallClock::get().local().parts();
        accountCreated = fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                                     now.minute, now.second);
    }
    reply(method, "onSuccess", {fmt::format(R"({{"id":"10001","created_at":"{}"}})", accountCreated)});
    // The listener set by an earlier setYSDKListener call hears of the login too; without such a
    // call nothing is sent.
    reply("setYSDKListener", "login");
}

// The doubled braces are fmt's escapes: at second 100 the text is
// {"code":0,"data":{"timestamp":100}}. Garbage arrives as a success, so the game's parser has to
// cope with it and not its failure path.
void ScriptedHost::answerTime(const std::string& method) {
    if (time == Time::Ok)
        reply(method, "onSuccess",
              {fmt::format(R"({{"code":0,"data":{{"timestamp":{}}}}})", WallClock::get().utc().seconds())});
    else if (time == Time::Fail)
        reply(method, "onFailed", {"the request timed out"});
    else if (time == Time::Garbage)
        reply(method, "onSuccess", {"<html>502 Bad Gateway</html>"});
}

// A game stands still behind a video, so the whole story reaches it within one frame.
void ScriptedHost::answerVideo(const std::string& method) {
    if (video == Video::Silence)
        return;
    // Thrown out of invoke to the caller itself, before any callback has been posted.
    if (video == Video::Throw)
        throw HostError("the video player is not ready");
    reply(method, "onAdStartLoad");
    if (video == Video::Error)
        return reply(method, "onAdError", {kNoVideoAvailable, "no video is available"});
    reply(method, "onAdShow");
    // A skipped video passes this block by: it is shown and closed, with neither completion nor
    // reward. The reward is posted before the close, so the game knows of it by the time the video
    // ends.
    if (video == Video::Reward) {
        reply(method, "onVideoComplete");
        reply(method, "onRewardVerify", {true});
    }
    reply(method, "onAdClose");
}
