/*
 * Plays the game's side of the platform bridge, so that tests can see what the bridge tells it.
 * Events, hints and video results all become short strings in one list, which lets a single
 * comparison check their number and their order, while the screen blocker is reduced to a flag.
 * The constructor registers its listeners before it plays the first frame, so nothing that this
 * frame delivers is missed.
 */
#pragma once

#include "core/events/EventMgr.h"
#include "platform/UnityCallJavaMgr.h"
#include "support/EngineTest.h"

/// The bridge outside developer mode, with this fixture as its client. What reaches the game is noted in `heard`.
class BridgeFixture : public EngineTest, public BridgeClient {
protected:
    BridgeFixture() {
        becomeCurrent();
        GameSwitches::get().unityMode = false;
        // The pairs hold pointers to string literals, so the copied name stays valid in the
        // listener after the loop ends.
        for (const auto& [event, name] : {std::pair{EventTypes::AgreePrivacy, "agreed"},
                                          {EventTypes::DisagreePrivacy, "refused"},
                                          {EventTypes::YSDKLogin, "in"},
                                          {EventTypes::YSDKLogout, "out"}})
            EventMgr::AddListener(event, bridge, [this, name = name] { heard.push_back(name); });
        EventMgr::AddListener(EventTypes::UnityLoginSuccess, bridge,
                              [this](const std::string& result) { heard.push_back("login " + result); });
        EventMgr::AddListener(EventTypes::UnityLoginFailed, bridge,
                              [this](const std::string& result) { heard.push_back("no login: " + result); });
        frames();
    }

    // The callbacks can run after this function has returned, so they capture a copy of the name;
    // the argument may be a temporary string that is gone by then.
    void showVideo(const std::string& name = "video") {
        bridge.ShowRewardVideoAD([=, this](bool earned) { heard.push_back(name + (earned ? " paid" : " unpaid")); },
                                 [=, this] { heard.push_back(name + " failed"); },
                                 [=, this] { heard.push_back(name + " shown"); });
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    bool skipsVideos() const override { return isFly; }
    void RewardVideoADMask(bool isshow) override {
        hiding.cancel();
        blocked = isshow;
    }
    // Lifts the block at the end of the frame instead of at once, so a RewardVideoADMask call
    // later in the same frame cancels this and has the last word.
    void HideRewardVideoMask() override { hiding.replace(bridge.start(hideAtEndOfFrame())); }
    void ShowWhiteHint(const std::string& hinttext, const std::string&) override { heard.push_back(hinttext); }
    bool GetISNewUser() override { return userInfo && userInfo->new_user; }

    UnityCallJavaMgr& bridge = UnityCallJavaMgr::Instance();
    std::vector<std::string> heard;
    bool isFly = false;
    bool blocked = false;

private:
    engine::Routine hideAtEndOfFrame() {
        co_await engine::endOfFrame();
        blocked = false;
    }

    engine::Timer hiding;
};
