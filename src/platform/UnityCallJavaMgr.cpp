/*
 * Carries the game's requests to the host activity and sets up what the answers need. Most
 * requests go through CallJavaFunc, which turns a failure into a log line and false, while queries
 * that return a value call the activity directly and let its errors out. Answers arrive later
 * through listener objects passed as arguments. onCreate must have built the addresses before a
 * page is opened or the time is asked for, and onStart connects the HTTP signals to their
 * handlers.
 */
#include "platform/UnityCallJavaMgr.h"

#include "core/log/Debugger.h"
#include "engine/base/Fatal.h"
#include "engine/content/ContentError.h"
#include "engine/content/Json.h"
#include "platform/UnityRewardVideoAdListener.h"

using namespace engine;

namespace {

/// The names of the maker's servers.
struct Servers {
    std::string web, testApi, api;

    void describe(Fields& fields) { fields("web", web)("testApi", testApi)("api", api); }
};

// A missing file throws, which ends onCreate before the addresses are built.
Servers loadServers() {
    const auto file = Resources::get().find("Servers", ".json");
    if (!file)
        throw ContentError("Servers.json", "the file is missing");
    Servers servers;
    readContent(*file, servers);
    return servers;
}

}  // namespace

void UnityCallJavaMgr::onCreate() {
    UnitySingleton::onCreate();
    // Only the instance that stays taps the log; a second tap would report each error twice.
    if (!isDuplicate())
        logHook.emplace([this](LogLevel type, const std::string& line) { LogMsgCallback(line, type); });

    const Servers servers = loadServers();
    httpUrl_userAgrement = "https://" + servers.web + "/#/SLAs-pexru";
    httpUrl_privacyPolicy = "https://" + servers.web + "/#/privacy-pexru";
    httpUrl_updateServerTime_test = "https://" + servers.testApi + "/api/v1/current-time";
    httpUrl_updateServerTime_formal = "https://" + servers.api + "/api/v1/current-time";
}

void UnityCallJavaMgr::onStart() {
    actHttpCallSuccess.connect(this, &UnityCallJavaMgr::OnHttpCallSuccess);
    actHttpCallFailed.connect(this, &UnityCallJavaMgr::OnHttpCallFailed);
}

void UnityCallJavaMgr::onDestroy() {
    // The tap's callback captures this object, so it must be gone before the object is.
    logHook.reset();
}

// Fatal is let through, and its handler has to stay ahead of the general one, which could
// otherwise swallow it.
bool UnityCallJavaMgr::CallJavaFunc(const std::string& javaFuncName, HostArguments args) const {
    try {
        activity.call(javaFuncName, std::move(args));
        return true;
    } catch (const Fatal&) {
        throw;
    } catch (const std::exception& error) {
        // A plain message: an error would be reported to the very host that is failing.
        Debugger::Log("UnityCallJavaMgr--CallJavaFunc--FuncName:{}:Exception:{}", javaFuncName, error.what());
        return false;
    }
}

void UnityCallJavaMgr::CheckPersonGuideDialog(std::shared_ptr<UnityPersonGuideListener> listener) {
    CallJavaFunc("checkPersonGuideDialog", {std::move(listener)});
}

void UnityCallJavaMgr::SetYSDKListener(std::shared_ptr<YSDKListener> listener) {
    CallJavaFunc("setYSDKListener", {std::move(listener)});
}

void UnityCallJavaMgr::LoginDeviceId() {
    CallJavaFunc("loginByDeviceId", {std::make_shared<UnityLoginListener>()});
}

void UnityCallJavaMgr::RefreshToken() {
    CallJavaFunc("refreshToken", {std::make_shared<UnityLoginListener>()});
}

void UnityCallJavaMgr::LoginWechat() {
    CallJavaFunc("loginByWeChat", {std::make_shared<UnityLoginListener>()});
}

bool UnityCallJavaMgr::IsLogin() {
    // Bypasses CallJavaFunc, whose bool says only whether the call worked and cannot carry the
    // host's answer.
    return activity.call<bool>("isLogin");
}

bool UnityCallJavaMgr::IsDebugEnv() {
    return activity.call<bool>("isHttpDebug");
}

bool UnityCallJavaMgr::GetIsHarmoneyOS() {
    if (developerMode())
        return false;
    const bool isHarmony = activity.call<bool>("isHarmonyOs");
    Debugger::Log("获取是否为HarmoneyOS==========={}", isHarmony ? "True" : "False");
    return isHarmony;
}

std::string UnityCallJavaMgr::GetHarmoneyOSVersion() {
    // A fixed version stands in for the host's in developer mode, where GetIsHarmoneyOS answers
    // false.
    return developerMode() ? "1.0.0" : activity.call<std::string>("getHarmonyVersion");
}

void UnityCallJavaMgr::ShowAgeTip() {
    if (!developerMode())
        activity.call("showAgeAppropriateTips");
}

void UnityCallJavaMgr::ShowUserAgrement() {
    openWebPage(httpUrl_userAgrement, "用户协议");
}

void UnityCallJavaMgr::ShowPrivacyPolicy() {
    openWebPage(httpUrl_privacyPolicy, "隐私协议");
}

void UnityCallJavaMgr::openWebPage(const std::string& url, const std::string& title) {
    if (!developerMode())
        CallJavaFunc("openWebActivity", {url, title});
}

void UnityCallJavaMgr::ShowVibrate(std::int64_t milliseconds) {
    if (!developerMode())
        CallJavaFunc("vibrate", {milliseconds});
}

void UnityCallJavaMgr::ShowRewardVideoAD(const std::function<void(bool)>& adClose, std::function<void()> adError,
                                         std::function<void()> adShow) {
    // Stored before the host is asked, since the listener reports through these members. adClose
    // is copied, not moved, because the shortcut below still calls it.
    actRewardVideoAd_Close = adClose;
    actRewardVideoAd_Error = std::move(adError);
    actRewardVideoAd_Show = std::move(adShow);

    // Developer mode is tested first, so it needs no current BridgeClient. On this path the reward
    // is paid before the function returns, with no blocker and no adShow.
    if (developerMode() || BridgeClient::get().skipsVideos()) {
        if (adClose)
            adClose(true);
        return;
    }
    BridgeClient::get().RewardVideoADMask(true);
    // Kept in a variable so that the same listener can deliver the error if the call fails.
    const auto listener = std::make_shared<UnityRewardVideoAdListener>();
    // No answer will come to a failed call, and only an answer takes the blocker away.
    if (!CallJavaFunc("showRewardVideoAd4Game", {listener}))
        listener->onAdError(0, "the host could not be asked");
}

// If the call itself fails, it is logged and neither HTTP signal is emitted, so a caller must not
// count on an answer.
void UnityCallJavaMgr::HttpGet(const std::string& url, std::shared_ptr<UnityHttpCallback> callback) {
    CallJavaFunc("getHttp", {url, std::move(callback)});
}

void UnityCallJavaMgr::HttpPost(const std::string& url, const std::string& jsonArgStr,
                                std::shared_ptr<UnityHttpCallback> callback) {
    CallJavaFunc("postHttp", {url, jsonArgStr, std::move(callback)});
}

void UnityCallJavaMgr::HttpPut(const std::string& url, const std::string& jsonArgStr,
                               std::shared_ptr<UnityHttpCallback> callback) {
    CallJavaFunc("putHttp", {url, jsonArgStr, std::move(callback)});
}
