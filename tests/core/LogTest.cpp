/*
 * Checks where log lines go and when the on-screen overlay takes touches. Debugger picks the
 * target from the platform and the manager's modes: the system log on a desktop, the overlay's
 * list on a phone, or nowhere. The overlay tests press real screen points and ask DebugGui which
 * points are covered, with frames in between so that the overlay can react.
 */
#include "core/CoreTest.h"
#include "core/Tutorial.h"
#include "core/log/DebugMananger.h"
#include "core/log/Debugger.h"
#include "engine/os/Platform.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Pointer.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// A tutorial step whose visibility the test sets by hand; Init() must run for the overlay to find
// it as the current one.
struct ShownStep : Tutorial {
    void Init() override { becomeCurrent(); }
    void GuideCodeAdd() override {}
    void AddAnalysis(int) override {}
    void OnBtnEvent() override {}
    void OnBtnOut() override {}
    bool isShown() const override { return shown; }

    bool shown = true;
};

class Logging : public CoreTest {
protected:
    static void logOneOfEach() {
        // A finished string passes through as it is, so its braces must not be read as a format;
        // the joining makes it a std::string rather than a literal.
        Debugger::Log("{braces}" + std::string(" stay"));
        Debugger::LogWarning("{} left", 2);
        Debugger::LogError("gone");
    }
    void tapAt(Vec2 point) {
        Pointer::get().press(point);
        // The press is held over some frames so that the overlay, drawn frame by frame, sees both
        // the press and the release.
        frames(2);
        Pointer::get().release(point);
        frames(2);
    }
};

TEST_F(Logging, OnADesktopLinesGoToTheSystemLogUnchanged) {
    logOneOfEach();
    EXPECT_THAT(logged, ElementsAre(Pair(LogLevel::Info, "{braces} stay"), Pair(LogLevel::Warning, "2 left"),
                                    Pair(LogLevel::Error, "gone")));
    EXPECT_THAT(DebugMananger::lines(), IsEmpty());
}

TEST_F(Logging, OnAPhoneLinesFeedTheOverlayAndOutsideDeveloperModeTheSystemLog) {
    Platform::get().isPhone = true;
    logOneOfEach();
    EXPECT_THAT(logged, IsEmpty());
    EXPECT_THAT(DebugMananger::lines(), ElementsAre("[Log]:{braces} stay", "<color=#ffff00>[Warning]:2 left</color>",
                                                    "<color=#ff0000>[ERROR]:gone</color>"));
    // In developer mode the phone kept these lines from the system log; outside it they reach that
    // log too, marked with a prefix.
    manager().unityMode = false;
    Debugger::LogWarning("low");
    EXPECT_THAT(logged, ElementsAre(Pair(LogLevel::Warning, "UnityLog:low")));
}

TEST_F(Logging, ReleaseModeIsSilentEverywhere) {
    manager().releaseMode = true;
    logOneOfEach();
    Platform::get().isPhone = true;
    logOneOfEach();
    EXPECT_THAT(logged, IsEmpty());
    EXPECT_THAT(DebugMananger::lines(), IsEmpty());
}

TEST_F(Logging, TheOverlayAnswersTouchesOnlyWhileItsSwitchIsOn) {
    const Vec2 showButton{140, 1770}, clearButton{140, 1650}, middle = kScreenSize / 2.0f;
    manager();
    DebugMananger::Log("kept");
    // With the switch off there is no button at this point, so the tap must not clear the line.
    tapAt(clearButton);
    EXPECT_THAT(DebugMananger::lines(), ElementsAre("kept"));

    manager().debugLogSwitch = true;
    frames(3);
    // The switch brings up the buttons alone; the log window covers the middle after the show
    // button is tapped.
    EXPECT_FALSE(DebugGui::get().covers(middle));
    tapAt(showButton);
    EXPECT_TRUE(DebugGui::get().covers(middle));
    tapAt(middle);
    tapAt(clearButton);
    EXPECT_THAT(DebugMananger::lines(), IsEmpty());

    manager().debugLogSwitch = false;
    frames(2);
    // Turning the switch off takes away the opened window as well, and the middle is free for the
    // game again.
    EXPECT_FALSE(DebugGui::get().covers(middle));
}

TEST_F(Logging, TheOverlayStepsAsideWhileATutorialStepWaitsForItsTouch) {
    const Vec2 clearButton{140, 1650};
    ShownStep step;
    step.Init();
    manager().debugLogSwitch = true;
    frames(3);
    // The button would otherwise swallow a touch meant for the tutorial, so it gives way even
    // though the switch is on.
    EXPECT_FALSE(DebugGui::get().covers(clearButton));

    step.shown = false;
    frames(2);
    EXPECT_TRUE(DebugGui::get().covers(clearButton));
}

}  // namespace
