/*
 * Receives the host's answers and passes them on inside the game. Each constructor gives the
 * host-side type it stands for and binds that type's method names to members. HTTP results go,
 * with their tag, to the signals of UnityCallJavaMgr; login, privacy and account changes become
 * events on the EventMgr bus.
 */
#include "platform/HostListeners.h"

#include "core/events/EventMgr.h"
#include "platform/UnityCallJavaMgr.h"

using namespace engine;

UnityHttpCallback::UnityHttpCallback(HttpCallbackMsgType msgType)
    : HostCallback("com.corvale.unity.listener.UnityHttpCallback"), msgType(msgType) {
    // The quoted names are the host's, so renaming a member must leave them as they are.
    bind("onSuccess", &UnityHttpCallback::onSuccess);
    bind("onFailed", &UnityHttpCallback::onFailed);
}

void UnityHttpCallback::onSuccess(const std::string& result) {
    // The text goes on unparsed; a delivered answer can still carry an error code, which
    // OnHttpCallSuccess checks.
    UnityCallJavaMgr::Instance().actHttpCallSuccess.emit(msgType, result);
}

void UnityHttpCallback::onFailed(const std::string& result) {
    UnityCallJavaMgr::Instance().actHttpCallFailed.emit(msgType, result);
}

UnityLoginListener::UnityLoginListener() : HostCallback("com.corvale.unity.listener.UnityLoginListener") {
    bind("onSuccess", &UnityLoginListener::onSuccess);
    bind("onFailed", &UnityLoginListener::onFailed);
}

void UnityLoginListener::onSuccess(const std::string& result) {
    // Device login, WeChat login and token refresh all use this listener, so the event does not
    // tell which of them succeeded.
    EventMgr::DispatchEvent(EventTypes::UnityLoginSuccess, result);
}

void UnityLoginListener::onFailed(const std::string& result) {
    EventMgr::DispatchEvent(EventTypes::UnityLoginFailed, result);
}

UnityPersonGuideListener::UnityPersonGuideListener()
    : HostCallback("com.corvale.unity.listener.UnityPersonGuideListener") {
    bind("onAgree", &UnityPersonGuideListener::onAgree);
    bind("onDisagree", &UnityPersonGuideListener::onDisagree);
}

void UnityPersonGuideListener::onAgree() {
    EventMgr::DispatchEvent(EventTypes::AgreePrivacy);
}

void UnityPersonGuideListener::onDisagree() {
    EventMgr::DispatchEvent(EventTypes::DisagreePrivacy);
}

YSDKListener::YSDKListener() : HostCallback("com.corvale.common.ysdk.YSDKListener") {
    bind("login", &YSDKListener::login);
    bind("logout", &YSDKListener::logout);
}

void YSDKListener::login() {
    Log::info("YSDK login");
    EventMgr::DispatchEvent(EventTypes::YSDKLogin);
}

void YSDKListener::logout() {
    Log::info("YSDK logout");
    EventMgr::DispatchEvent(EventTypes::YSDKLogout);
}
