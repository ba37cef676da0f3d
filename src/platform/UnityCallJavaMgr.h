#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/GameSwitches.h"
#include "core/UnitySingleton.h"
#include "engine/base/Signal.h"
#include "engine/java/Host.h"
#include "platform/AnalysisEventIdList.h"
#include "platform/BridgeClient.h"
#include "platform/HostListeners.h"

/// The only way into the host application. A failed call is logged and ignored, unless it is marked as throwing.
/// In developer mode calls are skipped or answered here; those of the login and HTTP are then not to be made.
class UnityCallJavaMgr : public UnitySingleton<UnityCallJavaMgr> {
public:
    static constexpr const char* JAVA_CLASS_NAME = "tufka.engine.Player";

    // Login and privacy. The answers come as events on the bus.
    void CheckPersonGuideDialog(std::shared_ptr<UnityPersonGuideListener> listener);
    void SetYSDKListener(std::shared_ptr<YSDKListener> listener);
    void LoginDeviceId();
    void RefreshToken();
    void LoginWechat();

    // These five throw `engine::HostError`.
    bool IsLogin();
    bool IsDebugEnv();
    bool GetIsHarmoneyOS();
    std::string GetHarmoneyOSVersion();
    void ShowAgeTip();

    void ShowUserAgrement();
    void ShowPrivacyPolicy();
    void ShowVibrate(std::int64_t milliseconds);

    /// Panels offer videos through `offerVideo`, which builds on this. `adShow` is called when the video starts; half a
    /// second after its end comes `adClose`, with whether the reward was earned, or `adError`. Any may be empty.
    void ShowRewardVideoAD(const std::function<void(bool)>& adClose, std::function<void()> adError,
                           std::function<void()> adShow);

    void HttpGet(const std::string& url, std::shared_ptr<UnityHttpCallback> callback);
    void HttpPost(const std::string& url, const std::string& jsonArgStr, std::shared_ptr<UnityHttpCallback> callback);
    void HttpPut(const std::string& url, const std::string& jsonArgStr, std::shared_ptr<UnityHttpCallback> callback);

    /// Asks for the time. The first answer sets the client's `nowTimespan`, and every one its `userInfo.new_user`.
    void UpdateServerTime();

    /// `eventId` is one of `AnalysisEventIdList`.
    void AnalysisReportEvent(const std::string& eventId, const std::optional<std::string>& event_1 = {},
                             const std::optional<std::string>& event_2 = {});

    /// Whether the host runs against its test servers; the login screen sets it.
    bool debugEnv = false;
    engine::Signal<HttpCallbackMsgType, const std::string&> actHttpCallSuccess, actHttpCallFailed;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    friend class UnityRewardVideoAdListener;

    static bool developerMode() { return GameSwitches::get().unityMode; }
    /// False if the call failed.
    bool CallJavaFunc(const std::string& javaFuncName, engine::HostArguments args = {}) const;
    void openWebPage(const std::string& url, const std::string& title);

    void OnHttpCallSuccess(HttpCallbackMsgType msgType, const std::string& result);
    void OnHttpCallFailed(HttpCallbackMsgType msgType, const std::string& result);
    /// Runs on the thread that logged.
    void LogMsgCallback(const std::string& logString, engine::LogLevel type) const;

    engine::HostActivity activity{JAVA_CLASS_NAME};
    std::string httpUrl_userAgrement, httpUrl_privacyPolicy;
    std::string httpUrl_updateServerTime_test, httpUrl_updateServerTime_formal;

    // Those of the latest request, whichever video the result belongs to.
    std::function<void(bool)> actRewardVideoAd_Close;
    std::function<void()> actRewardVideoAd_Error, actRewardVideoAd_Show;

    std::optional<engine::Log::Tap> logHook;
};
