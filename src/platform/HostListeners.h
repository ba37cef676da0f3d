#pragma once

#include <string>

#include "engine/java/HostCallback.h"

/// Tags an HTTP request, so that its answer reaches the right handler.
enum class HttpCallbackMsgType { UPDATE_SERVER_TIME = 0 };

/// Hands the answer to one HTTP request to the bridge's handlers.
class UnityHttpCallback : public engine::HostCallback {
public:
    explicit UnityHttpCallback(HttpCallbackMsgType msgType);

private:
    void onSuccess(const std::string& result);
    void onFailed(const std::string& result);

    HttpCallbackMsgType msgType;
};

/// Turns the answer to one login into `UnityLoginSuccess` or `UnityLoginFailed`.
class UnityLoginListener : public engine::HostCallback {
public:
    UnityLoginListener();

private:
    void onSuccess(const std::string& result);
    void onFailed(const std::string& result);
};

/// Turns the player's choice in the privacy dialog into `AgreePrivacy` or `DisagreePrivacy`.
class UnityPersonGuideListener : public engine::HostCallback {
public:
    UnityPersonGuideListener();

private:
    void onAgree();
    void onDisagree();
};

/// Turns changes of the host's account state into `YSDKLogin` and `YSDKLogout`.
class YSDKListener : public engine::HostCallback {
public:
    YSDKListener();

private:
    void login();
    void logout();
};
