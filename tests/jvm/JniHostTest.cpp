/*
 * Runs the bridge against a real Java machine inside the test process, with a test activity on the
 * Java side. The machine starts once and lives as long as the process, while each test launches
 * the activity and connects the host again. Answers from Java reach heard only when play runs the
 * main loop, so a test makes its calls, then awaitAnswers, then checks heard.
 */
#include <thread>

#include <jni.h>

#include "engine/java/JniHost.h"
#include "platform/BridgeFixture.h"

using namespace engine;
using namespace testing;

/// The Java machine raises SIGSEGV on purpose and never frees itself.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's own hook
    return "handle_segv=0:detect_leaks=0";
}

namespace {

/// Called where the machine's own checks of JNI use would print a complaint.
jint JNICALL failOnWarning(FILE*, const char* format, va_list arguments) {
    char text[500];
    // The result is the full length even where text is cut at 499 characters, just as vfprintf
    // would return it.
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    EXPECT_THAT(text, Not(HasSubstr("WARNING")));
    return length;
}

JNIEnv* startJava() {
    JavaVMOption options[] = {{const_cast<char*>("-Djava.class.path=" CLASS_PATH), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr},
                              {const_cast<char*>("-Xmx32m"), nullptr},
                              {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(failOnWarning)}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, jint(std::size(options)), options, JNI_FALSE};
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
        throw std::runtime_error("Java does not start");
    return env;
}

class JniHostTest : public BridgeFixture {
protected:
    JniHostTest() {
        static JNIEnv* const java = startJava();  // a process can do this only once
        jclass type = java->FindClass("tufka/test/TestActivity");
        java->CallStaticVoidMethod(type, java->GetStaticMethodID(type, "launch", "()V"));
        EXPECT_FALSE(java->ExceptionCheck());
        Host::get().connect(findJniHost());
    }

    void awaitAnswers() {
        activity.call("settle");
        EXPECT_THAT(heard, IsEmpty()) << "nothing may run on Java's threads";
        play(1);
    }

    // Initialised before the constructor's body starts Java, so building it must not call into the
    // machine.
    HostActivity activity{UnityCallJavaMgr::JAVA_CLASS_NAME};
};

TEST_F(JniHostTest, ArgumentsAndResultsCrossIntact) {
    EXPECT_TRUE(bridge.IsLogin());
    EXPECT_FALSE(bridge.GetIsHarmoneyOS());
    EXPECT_EQ(bridge.GetHarmoneyOSVersion(), "鸿蒙 🐕");

    // Needs more than 32 bits, so a value cut on the way would show in the notes.
    bridge.ShowVibrate(5'000'000'000);
    bridge.ShowPrivacyPolicy();
    // The 3 in the notes counts code points. JNI's modified UTF-8 writes 🐕 as a surrogate pair
    // instead of four bytes, so plain UTF-8 passed on as it is would not arrive as the same
    // letters.
    bridge.AnalysisReportEvent("Letters", "a狗🐕");
    bridge.AnalysisReportEvent("Pair", "one", "two");
    EXPECT_EQ(activity.call<std::string>("notes"), "vibrate 5000000000; page 隐私协议; Letters 3; Pair one two");
}

TEST_F(JniHostTest, JavasExceptionsBecomeErrorsAndLeaveTheBridgeWorking) {
    EXPECT_THAT([&] { bridge.IsDebugEnv(); }, ThrowsMessage<HostError>(HasSubstr("未初始化")));
    EXPECT_THAT([&] { bridge.ShowAgeTip(); }, ThrowsMessage<HostError>(HasSubstr("showAgeAppropriateTips")));
    EXPECT_THROW(HostActivity("no.such.Player").call("isLogin"), HostError);
    // A Java exception left pending would spoil this next call.
    EXPECT_TRUE(bridge.IsLogin());
}

TEST_F(JniHostTest, LoginAndPrivacyAnswersComeToTheMainThreadInOrder) {
    bridge.SetYSDKListener(std::make_shared<YSDKListener>());
    bridge.CheckPersonGuideDialog(std::make_shared<UnityPersonGuideListener>());
    bridge.RefreshToken();
    bridge.LoginWechat();
    bridge.LoginDeviceId();
    activity.call("logOut");
    awaitAnswers();
    EXPECT_THAT(heard, ElementsAre("refused", "agreed", "no login: ", "no login: 未安装", R"(login {"id":"狗🐕"})", "in",
                                   "out"));
}

TEST_F(JniHostTest, HttpAnswersReachTheirHandlers) {
    // Neither answer below is a time, so this callback reports both as failed, with the body as
    // the result.
    const auto callback = std::make_shared<UnityHttpCallback>(HttpCallbackMsgType::UPDATE_SERVER_TIME);
    bridge.actHttpCallFailed.connect(bridge, [&](auto, const std::string& result) { heard.push_back(result); });
    bridge.HttpPost("url", "{}", callback);
    bridge.HttpPut("url", "[]", callback);
    bridge.UpdateServerTime();
    awaitAnswers();
    EXPECT_THAT(heard, ElementsAre("post {}", "put []"));
    EXPECT_EQ(nowTimespan, 4102444800);
}

TEST_F(JniHostTest, AVideoPaysOrFails) {
    showVideo();
    awaitAnswers();
    // takeHeard also empties the list, which the next awaitAnswers expects to be empty before it
    // runs the loop.
    EXPECT_THAT(takeHeard(), ElementsAre("video shown", "video paid"));
    showVideo();
    awaitAnswers();
    EXPECT_THAT(heard, ElementsAre("video failed"));
}

TEST_F(JniHostTest, AThreadUnknownToJavaCanReportAnError) {
    // A thread made in C++ has no JNIEnv until it attaches to the machine; join makes sure the
    // report is out before the notes are read.
    std::thread([] { Log::error("from afar"); }).join();
    EXPECT_THAT(activity.call<std::string>("notes"), HasSubstr(R"("logStr":"from afar")"));
}

TEST_F(JniHostTest, AnAnswerThatOutlivesTheConnectionIsDropped) {
    bridge.SetYSDKListener(std::make_shared<YSDKListener>());
    // Java still holds the listener given to it over the old connection; its answer must not come
    // through after the new one is made.
    Host::get().connect(findJniHost());
    activity.call("logOut");
    awaitAnswers();
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
