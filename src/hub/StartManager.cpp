/*
 * Runs the title screen as a chain of events. Consent leads to resumeLogin, which either refreshes
 * a known player's token or shows the login button; a login answer fills in the shared user, and
 * the YSDK login event is what finally starts the game. Developer mode skips the chain, and the
 * button calls StartGameFlow directly.
 */
#include "hub/StartManager.h"

#include <nlohmann/json.hpp>

#include "config/GuideStage.h"
#include "core/audio/SoundManage.h"
#include "core/events/EventMgr.h"
#include "core/log/Debugger.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/content/Json.h"
#include "engine/os/FramePace.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "platform/UnityCallJavaMgr.h"
#include "profile/MyGameMgr.h"

using namespace engine;

namespace {

/// A member that is a text or a number, as text.
std::optional<std::string> textOf(const Json& answer, const char* member) {
    // On anything but an object, find gives end(), so a failed parse or an array yields nullopt
    // here instead of throwing.
    const auto found = answer.find(member);
    if (found == answer.end() || !(found->is_string() || found->is_number()))
        return std::nullopt;
    // A string is taken as it is because dump would put quotes around it; the number 42 becomes
    // "42".
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::optional<UserInfo> userOf(const std::string& json) {
    // With exceptions off, malformed text gives a discarded value, which textOf then treats as
    // having no members.
    const Json answer = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    const auto id = textOf(answer, "id"), createdAt = textOf(answer, "created_at");
    if (!id || !createdAt)
        return std::nullopt;
    return UserInfo{.id = *id, .created_at = *createdAt};
}

UnityCallJavaMgr& bridge() {
    return UnityCallJavaMgr::Instance();
}

}  // namespace

void StartManager::onCreate() {
    btnLogin = node().at("Bg/BtnWechatLogin");
    FramePace::get().calmWhenUntouched = true;  // the title only drifts while it waits for the player
}

void StartManager::onDestroy() {
    FramePace::get().calmWhenUntouched = false;
}

void StartManager::onStart() {
    // The listeners come first, so that an answer to the consent request finds them in place.
    InitEvents();
    InitLoginFlow();
}

void StartManager::InitEvents() {
    btnLogin->require<Button>().clicked.connect(this, &StartManager::OnWechatLogin);
    node().at<Button>("Bg/BtnAgeTip").clicked.connect(this, &StartManager::OnAgeTip);
    EventMgr::AddListener(EventTypes::UnityLoginSuccess, this, &StartManager::OnUnityLoginSuccess);
    EventMgr::AddListener(EventTypes::UnityLoginFailed, this, &StartManager::OnUnityLoginFailed);
    EventMgr::AddListener(EventTypes::AgreePrivacy, this, &StartManager::OnAgreePrivacy);
    EventMgr::AddListener(EventTypes::DisagreePrivacy, this, &StartManager::OnDisagreePrivacy);
    EventMgr::AddListener(EventTypes::YSDKLogin, this, &StartManager::OnYSDKLogin);
    EventMgr::AddListener(EventTypes::YSDKLogout, this, &StartManager::OnYSDKLogout);
}

void StartManager::InitLoginFlow() {
    if (MyGameMgr::Instance().unityMode)
        return;
    bridge().debugEnv = bridge().IsDebugEnv();
    bridge().SetYSDKListener(std::make_shared<YSDKListener>());
    askForConsent();
}

void StartManager::askForConsent() {
    bridge().CheckPersonGuideDialog(std::make_shared<UnityPersonGuideListener>());
}

void StartManager::StartGameFlow() {
    // A reference, so the assignment below changes the shared tutorial stage itself, not a copy.
    int& stage = MyGameMgr::Instance().guidecode;
    if (stage >= GuideStage::OpenEquipment)
        return SceneLoadManager::LoadNextScene("Main");
    // Any stage before OpenEquipment is put back to Attack and saved before loading, so a tutorial
    // fight that was left halfway begins again from there.
    stage = GuideStage::Attack;
    SaveStore::get().save(KeyType::guidecode, stage);
    SceneLoadManager::LoadNextScene("Level");
}

void StartManager::OnWechatLogin() {
    SoundManage::PlayButtonSound();
    Debugger::Log("点击了登录按钮...");
    if (MyGameMgr::Instance().unityMode)
        StartGameFlow();
    else if (hasAgreed)
        bridge().LoginDeviceId();
    else
        askForConsent();
}

void StartManager::OnAgeTip() {
    bridge().ShowAgeTip();
}

void StartManager::OnAgreePrivacy() {
    Debugger::Log("OnAgreePrivacy--");
    // Set before the routine waits, so a tap during that wait already counts as agreed.
    hasAgreed = true;
    start(resumeLogin());
}

Routine StartManager::resumeLogin() {
    // The host is asked after the current frame, not from inside the event handler.
    co_await endOfFrame();
    const bool isKnown = bridge().IsLogin();
    // A known player sees no button while the token is refreshed; anyone else gets it and logs in
    // by tapping.
    ShowLoginBtn(!isKnown);
    if (isKnown)
        bridge().RefreshToken();
}

void StartManager::OnDisagreePrivacy() {
    Debugger::Log("OnDisagreePrivacy--");
    hasAgreed = false;
    ShowLoginBtn(true);
}

// The answer may hold a token, so none of it is logged.
void StartManager::OnUnityLoginSuccess(const std::string& json) {
    const std::optional<UserInfo> user = userOf(json);
    // An answer without an id or a creation time takes the failure path: the button returns, the
    // hint appears, and the stored user is left alone.
    if (!user)
        return OnUnityLoginFailed("the answer names no user");
    Debugger::Log("OnUnityLoginSuccess--");
    ShowLoginBtn(false);
    MyGameMgr::Instance().userInfo = user;
    // The scene does not change here; that waits for OnYSDKLogin.
    bridge().UpdateServerTime();
}

void StartManager::OnUnityLoginFailed(const std::string& text) {
    Debugger::Log("OnUnityLoginFailed--result:{}", text);
    ShowLoginBtn(true);
    MyGameMgr::Instance().ShowWhiteHint("登录失败,请检查网络等状态并重试!");
}

void StartManager::OnYSDKLogin() {
    Debugger::Log("OnYSDKLogin--");
    ShowLoginBtn(false);
    StartGameFlow();
}

// Consent is kept, so the next tap goes straight to the login.
void StartManager::OnYSDKLogout() {
    Debugger::Log("OnYSDKLogout--");
    ShowLoginBtn(true);
}
