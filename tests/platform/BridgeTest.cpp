/*
 * Drives the bridge against a scripted host and checks both directions: which calls reach the
 * host, and what its answers turn into. Requests go out through bridge, the host answers by script
 * or by an explicit reply, and frames() delivers the answer to the fixture's list or to the
 * globals nowTimespan, isgettime and userInfo. Tests that compare host.calls() see the calls in
 * order and with their arguments, so an extra call anywhere in the bridge shows up there.
 */
#include <thread>

#include "host/ScriptedHost.h"
#include "platform/BridgeFixture.h"

using namespace engine;
using namespace testing;

namespace {

/// The fixture's clock, 2027-03-01 09:00 in UTC+8, as Unix time.
constexpr std::int64_t kNow = 1803862800;

class BridgeTest : public BridgeFixture {
protected:
    // Silence keeps the host from answering the request itself, so the given text is the one
    // reply, and the frame delivers it.
    void answerTime(const std::string& answer) {
        host.time = ScriptedHost::Time::Silence;
        bridge.UpdateServerTime();
        host.reply("getHttp", "onSuccess", {answer});
        frames();
    }
    // The doubled braces stand for literal ones: 7 becomes {"code":0,"data":{"timestamp":7}}.
    void answerTime(std::int64_t timestamp) {
        answerTime(fmt::format(R"({{"code":0,"data":{{"timestamp":{}}}}})", timestamp));
    }

    ScriptedHost& host = ScriptedHost::connect();
};

TEST_F(BridgeTest, PrivacyAndLoginAnswersBecomeEvents) {
    bridge.SetYSDKListener(std::make_shared<YSDKListener>());
    host.setAnswer("privacy", "refuse");
    host.setAnswer("login", "fail");
    bridge.CheckPersonGuideDialog(std::make_shared<UnityPersonGuideListener>());
    bridge.LoginDeviceId();
    // Answers wait for a frame, so nothing may be heard while the calls above are still on the
    // stack or just back from it.
    EXPECT_THAT(heard, IsEmpty());
    frames();
    EXPECT_THAT(takeHeard(), ElementsAre("refused", "no login: the network is unreachable"));
    EXPECT_FALSE(bridge.IsLogin());

    host.setAnswer("privacy", "agree");
    host.setAnswer("login", "ok");
    bridge.CheckPersonGuideDialog(std::make_shared<UnityPersonGuideListener>());
    bridge.RefreshToken();
    host.reply("setYSDKListener", "logout");
    frames();
    EXPECT_THAT(heard,
                ElementsAre("agreed", R"(login {"id":"10001","created_at":"2027-03-01 09:00:00"})", "in", "out"));
    // IsLogin asks the host, so the logout that was told to the listener does not change its
    // answer.
    EXPECT_TRUE(bridge.IsLogin());
}

TEST_F(BridgeTest, DeveloperModeNeverCallsTheHost) {
    GameSwitches::get().unityMode = true;
    EXPECT_FALSE(bridge.GetIsHarmoneyOS());
    EXPECT_EQ(bridge.GetHarmoneyOSVersion(), "1.0.0");
    bridge.ShowVibrate(30);
    bridge.ShowUserAgrement();
    bridge.ShowPrivacyPolicy();
    bridge.ShowAgeTip();
    bridge.AnalysisReportEvent(AnalysisEventIdList::Buy, "CoinTimes");
    Log::error("not for the host");
    showVideo();
    EXPECT_THAT(heard, ElementsAre("video paid"));
    EXPECT_FALSE(blocked);

    bridge.UpdateServerTime();
    play(2);
    // A second request two seconds later must leave the time of the first in place.
    bridge.UpdateServerTime();
    EXPECT_EQ(nowTimespan, kNow);
    EXPECT_TRUE(isgettime);
    EXPECT_THAT(host.calls(), IsEmpty());
}

TEST_F(BridgeTest, AFailedCallIsOnlyLoggedUnlessItHasAResult) {
    std::vector<std::string> log;
    const Log::Tap listener([&](LogLevel, const std::string& line) { log.push_back(line); });
    host.remove("vibrate");
    host.remove("isLogin");
    host.remove("reportUnityLogException");

    bridge.ShowVibrate(30);
    EXPECT_THAT(log, ElementsAre("UnityCallJavaMgr--CallJavaFunc--FuncName:vibrate:Exception:no such method"));
    EXPECT_THROW(bridge.IsLogin(), HostError);
    // Reporting this line fails as well. If that failure were reported in turn, the two would call
    // each other without end, hence one attempt in all.
    Log::error("a report that fails is not reported");
    EXPECT_THAT(host.calls("reportUnityLogException"), SizeIs(1));
}

TEST_F(BridgeTest, AddressesAreMadeFromTheConfiguredServers) {
    bridge.ShowUserAgrement();
    bridge.ShowPrivacyPolicy();
    bridge.UpdateServerTime();
    bridge.debugEnv = true;
    bridge.UpdateServerTime();
    EXPECT_THAT(host.calls(),
                ElementsAre(R"(openWebActivity("https://www.tufka.example/#/SLAs-pexru", "用户协议"))",
                            R"(openWebActivity("https://www.tufka.example/#/privacy-pexru", "隐私协议"))",
                            R"(getHttp("https://api.tufka.example/api/v1/current-time", UnityHttpCallback))",
                            R"(getHttp("https://api-test.tufka.example/api/v1/current-time", UnityHttpCallback))"));
}

TEST_F(BridgeTest, TheFirstAnswerSetsTheTimeAndEveryAnswerJudgesTheUser) {
    bridge.UpdateServerTime();
    frames();
    // Resetting the flag lets the end of the test show that later answers do not set it again.
    EXPECT_TRUE(std::exchange(isgettime, false));
    EXPECT_FALSE(userInfo.value().new_user) << "nobody has logged in, and the default user is old";

    userInfo->created_at = "2027-03-01 09:00:00";
    // The user was created at kNow, so the ages count from there. A day of 86400 seconds still
    // counts as new and 86401 does not; going back to 86400 shows that the verdict is made afresh
    // and not kept from the answer before.
    for (const auto& [age, isNew] : {std::pair{23 * 3600, true}, {86401, false}, {86400, true}}) {
        answerTime(kNow + age);
        EXPECT_EQ(userInfo->new_user, isNew) << age;
    }
    EXPECT_EQ(nowTimespan, kNow);
    EXPECT_FALSE(isgettime);
}

TEST_F(BridgeTest, AnUnusableAnswerChangesNothing) {
    // No frame is played in this loop, so the first check of the loop below covers these two
    // answers as well.
    for (const char* answer : {"fail", "garbage"}) {
        host.setAnswer("time", answer);
        bridge.UpdateServerTime();
    }
    // Besides wrong shapes, the list has a missing code, an error code, a text that is no number
    // and the largest 64-bit value. None may set the time or even create the default user.
    for (const char* answer :
         {"", "[]", "0", R"({"code":0})", R"({"code":0,"data":7})", R"({"code":0,"data":[7]})",
          R"({"data":{"timestamp":7}})", R"({"code":500,"data":{"timestamp":7}})",
          R"({"code":0,"data":{"timestamp":"soon"}})", R"({"code":0,"data":{"timestamp":9223372036854775807}})"}) {
        answerTime(answer);
        EXPECT_FALSE(isgettime || nowTimespan || userInfo) << answer;
    }
}

TEST_F(BridgeTest, AnUnreadableCreationDateStillGivesTheTime) {
    userInfo = UserInfo{.created_at = "yesterday"};
    // Code and timestamp may also come as strings, provided that they hold numbers.
    answerTime(R"({"code":"0","data":{"timestamp":"1900000000"}})");
    EXPECT_EQ(nowTimespan, 1900000000);
    // A new UserInfo starts with new_user set, and a date that cannot be read leaves it so.
    EXPECT_TRUE(userInfo->new_user);
}

TEST_F(BridgeTest, TheBehaviourOfNewUsersAloneIsReported) {
    userInfo.emplace();
    bridge.AnalysisReportEvent(AnalysisEventIdList::NewUserBehavior, "FinishAtt");
    userInfo->new_user = false;
    bridge.AnalysisReportEvent(AnalysisEventIdList::NewUserBehavior, "FinishDash");
    bridge.AnalysisReportEvent(AnalysisEventIdList::Buy, "");
    EXPECT_THAT(host.calls(), ElementsAre(R"(onEvent("NewUserBehavior", "FinishAtt"))", R"(onEvent("Buy", ""))"));
}

TEST_F(BridgeTest, ErrorsAndExceptionsOfAnyThreadAreReportedOnce) {
    // A second bridge in the scene must not add a second report for the same line.
    scene().create("Duplicate").add<UnityCallJavaMgr>();
    Log::warning("not worth a report");
    // Joining here fixes the order of the two reports that are compared below.
    std::thread([] { Log::error("a \"bad\" thing"); }).join();
    guarded([] { throw std::runtime_error("worse"); });
    takeExceptions();

    EXPECT_THAT(
        host.calls(),
        ElementsAre(HasSubstr(R"("{"time":"2027-03-01 09：00：00：0200","type":"Error","logStr":"a \"bad\" thing",)"),
                    ContainsRegex(R"("type":"Exception","logStr":"worse","stackTrace":".+platform_tests)")));
}

}  // namespace
