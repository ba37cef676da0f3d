/*
 * Follows a rewarded video from the request to its one result, with the host playing the video,
 * failing, staying silent or repeating itself. Tests either call the bridge directly through
 * showVideo or go through offerVideo, which adds reports, hints and the tie to a panel. Two things
 * are watched throughout: the list of what the game heard, and whether the screen is blocked. The
 * blocker has to be up while a request or a result is pending and gone once nothing is.
 */
#include "host/ScriptedHost.h"
#include "platform/BridgeFixture.h"
#include "platform/VideoOffer.h"

using namespace engine;
using namespace testing;

namespace {

using Lines = std::vector<std::string>;

class RewardedVideoTest : public BridgeFixture {
protected:
    /// Lets the host say something about the latest video, and plays the frame that delivers it.
    void hostSays(const std::string& answer, HostArguments arguments = {}) {
        host.reply("showRewardVideoAd4Game", answer, std::move(arguments));
        frames();
    }
    void offer() {
        offerVideo(panel, {.report = reportAs(AnalysisEventIdList::Revive, "Revive"),
                           .onReward = [this] { heard.push_back("reward"); },
                           .onMiss = [this] { heard.push_back("miss"); }});
    }

    ScriptedHost& host = ScriptedHost::connect();
    Component& panel = scene().create("Panel").add<Component>();
};

TEST_F(RewardedVideoTest, EveryEndingBlocksTheScreenUntilItsOneResult) {
    const struct {
        const char* ending;
        Lines outcome;
        Lines reports;
    } cases[] = {
        {"reward", {"reward"}, {"ReviveAdRequest", "ReviveAdShow", "ReviveDo"}},
        {"skip", {"广告观看失败", "miss"}, {"ReviveAdRequest", "ReviveAdShow"}},
        {"error", {"广告尚未准备好", "miss"}, {"ReviveAdRequest"}},
        {"throw", {"广告尚未准备好", "miss"}, {"ReviveAdRequest"}},
    };
    Lines events;
    for (const auto& [ending, outcome, reports] : cases) {
        SCOPED_TRACE(ending);
        host.setAnswer("video", ending);
        offer();
        // The check stands before the frame, so 25 frames pass without a result and the one after
        // the loop delivers it, whichever way the video ends.
        for (int frame = 0; frame < 25; ++frame, frames())
            ASSERT_TRUE(blocked && heard.empty()) << frame;
        frames();
        EXPECT_EQ(takeHeard(), outcome);
        EXPECT_FALSE(blocked);

        // The host's record is not emptied between the cases, so the expected events pile up as
        // well.
        for (const std::string& value : reports)
            events.push_back(fmt::format(R"(onEvent("Revive", "{}"))", value));
        EXPECT_EQ(host.calls("onEvent"), events);
    }
}

TEST_F(RewardedVideoTest, AVerificationCountsFromTheShowUntilTheResult) {
    host.video = ScriptedHost::Video::Silence;
    showVideo("early");
    // A verification that arrives before the show belongs to no video yet and must not pay: this
    // one ends unpaid.
    hostSays("onRewardVerify", {true});
    EXPECT_TRUE(blocked);
    hostSays("onAdShow");
    // While the video is on screen the blocker is down; closing the video puts it back until the
    // result is known.
    EXPECT_FALSE(blocked);
    hostSays("onAdClose");
    EXPECT_TRUE(blocked);
    play(1);

    showVideo("late");
    hostSays("onAdShow");
    hostSays("onAdClose");
    // The result waits a while after the close, so a verification that is 0.4 seconds late still
    // pays.
    play(0.4);
    hostSays("onRewardVerify", {true});
    play(1);
    EXPECT_THAT(heard, ElementsAre("early shown", "early unpaid", "late shown", "late paid"));
}

TEST_F(RewardedVideoTest, AHostThatRepeatsItselfPaysOnce) {
    showVideo();
    // The first round falls into the running request, the second comes after its result. Neither
    // may pay again or put the blocker back up.
    for (const double pause : {0.1, 1.0}) {
        play(pause);
        hostSays("onAdShow");
        hostSays("onAdClose");
        hostSays("onAdError", {1, "too late"});
    }
    play(1);
    EXPECT_THAT(heard, ElementsAre("video shown", "video paid"));
    EXPECT_FALSE(blocked);
}

TEST_F(RewardedVideoTest, AResultGoesToTheNewestRequest) {
    showVideo("first");
    // From here the host starts nothing new, so what is heard comes from the first video,
    // delivered to the second request.
    host.video = ScriptedHost::Video::Silence;
    showVideo("second");
    play(1);
    EXPECT_THAT(heard, ElementsAre("second shown", "second paid"));
}

TEST_F(RewardedVideoTest, TheBlockerGoesWhateverTheCallbacksDo) {
    bridge.ShowRewardVideoAD({}, {}, {});
    play(1);
    EXPECT_FALSE(blocked);

    bridge.ShowRewardVideoAD([](bool) { throw std::runtime_error("no such item"); }, {}, {});
    play(1);
    EXPECT_FALSE(blocked);
    EXPECT_THAT(takeExceptions(), SizeIs(1));
}

TEST_F(RewardedVideoTest, AResultMayAskForTheNextVideo) {
    bridge.ShowRewardVideoAD(
        [this, name = std::string(40, 'n')](bool) {
            showVideo();
            heard.push_back(name);
        },
        {}, {});
    host.video = ScriptedHost::Video::Silence;
    play(1);
    EXPECT_THAT(heard, ElementsAre(std::string(40, 'n')));
    EXPECT_TRUE(blocked);
}

TEST_F(RewardedVideoTest, APanelThatIsGoneHearsNothing) {
    offer();
    panel.node().destroy();
    // The video still runs to its end, so the blocker has to go although nobody is left to take
    // the result.
    play(1);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(blocked);
}

TEST_F(RewardedVideoTest, TheCheatPaysAtOnceWithoutAVideo) {
    isFly = true;
    offer();
    EXPECT_THAT(heard, ElementsAre("reward"));
    EXPECT_THAT(host.calls("showRewardVideoAd4Game"), IsEmpty());
    EXPECT_FALSE(blocked);
}

}  // namespace
