#pragma once

#include "engine/scene/Node.h"

/// The title screen. It gets the player's consent, logs in through the host, and leaves once the host's platform has
/// the player logged in. In developer mode its button starts the game at once.
class StartManager : public engine::Component {
private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    void InitEvents();
    void InitLoginFlow();
    void askForConsent();
    void ShowLoginBtn(bool show) { btnLogin->setActive(show); }
    /// Into the tutorial's fight until that has been passed, and after that into the hub.
    static void StartGameFlow();

    void OnWechatLogin();
    void OnAgeTip();
    void OnAgreePrivacy();
    engine::Routine resumeLogin();
    void OnDisagreePrivacy();
    void OnUnityLoginSuccess(const std::string& json);
    void OnUnityLoginFailed(const std::string& text);
    void OnYSDKLogin();
    void OnYSDKLogout();

    engine::Ref<engine::Node> btnLogin;
    bool hasAgreed = false;
};
