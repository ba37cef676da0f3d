/*
 * Plays the title screen against a scripted host. Each test sets the host's answers, opens the
 * screen and reads the outcome from the recorded calls, the login button or the user info. The
 * host is connected before the test's body runs, and its answers must be set before
 * openTitleScreen, because the screen already asks it while opening.
 */
#include "host/ScriptedHost.h"
#include "hub/HubComponents.h"
#include "platform/HostListeners.h"
#include "support/GameTest.h"
#include "support/TouchTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

class LoginTest : public WithFinger<GameTest> {
protected:
    void addComponents(ComponentTypes& types) override { addHubComponents(types); }

    void openTitleScreen() {
        startGame(R"("isguide": false, "unityMode": false, "releaseMode": false)",
                  R"({"Canvas": {}, "StartManager": {}, "children": [{"name": "Bg", "children": [
                      {"name": "BtnAgeTip", "Button": {}},
                      {"name": "BtnWechatLogin", "extends": "Prefabs/Kit/Button"}]}]})");
        frames(3);
    }
    // Null once the player is logged in, so pressLogin may only be used while the button is there.
    static Node* loginButton() { return scene().find("BtnWechatLogin"); }
    void pressLogin() {
        tap(*loginButton());
        frames(3);
    }

    ScriptedHost& host = ScriptedHost::connect();
};

TEST_F(LoginTest, NobodyIsLoggedInWithoutConsent) {
    host.privacy = ScriptedHost::Privacy::Refuse;
    openTitleScreen();
    pressLogin();
    // Asked once on opening and once more on the press.
    EXPECT_THAT(host.calls("checkPersonGuideDialog"), SizeIs(2));
    EXPECT_THAT(host.calls("loginByDeviceId"), IsEmpty());
}

TEST_F(LoginTest, OnlyAnAnswerThatNamesAUserSucceedsAndItIsNeitherLoggedNorTheWayOut) {
    std::string log;
    const Log::Tap listener([&](LogLevel, const std::string& line) { log += line; });
    // Keeps the host's own answer from logging the player in, so the test can send each answer
    // itself.
    host.login = ScriptedHost::Login::Fail;
    openTitleScreen();
    pressLogin();
    const auto answer = [&](const char* json) {
        host.reply("loginByDeviceId", "onSuccess", {std::string(json)});
        frames(3);
    };

    for (const char* faulty :
         {"<html>secret", "[]", R"({"id": "7", "token": "secret"})", R"({"id": null, "created_at": ""})"}) {
        answer(faulty);
        EXPECT_TRUE(loginButton()) << faulty;
    }
    // A numeric id is accepted and kept as text.
    answer(R"({"id": 7, "created_at": "2027-01-02 03:04:05", "token": "secret"})");
    EXPECT_FALSE(loginButton());
    EXPECT_EQ(game().userInfo->id, "7");
    EXPECT_EQ(scene().name(), "Start");
    EXPECT_THAT(log, HasSubstr("OnUnityLoginSuccess"));
    EXPECT_THAT(log, Not(HasSubstr("secret")));

    host.reply("setYSDKListener", "logout");
    frames();
    EXPECT_TRUE(loginButton());
}

TEST_F(LoginTest, APlayerWhomTheHostKnowsIsLoggedInWithoutAPress) {
    // This login goes straight to the host before the game starts, so the host knows the player
    // when the screen calls refreshToken.
    host.invoke({.method = "loginByWeChat", .arguments = {std::make_shared<UnityLoginListener>()}});
    host.login = ScriptedHost::Login::Fail;  // which keeps the test in this scene
    openTitleScreen();
    EXPECT_THAT(host.calls("refreshToken"), SizeIs(1));
    EXPECT_TRUE(loginButton());
}

}  // namespace
