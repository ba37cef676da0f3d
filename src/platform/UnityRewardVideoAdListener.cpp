/*
 * Turns the host's reports on one rewarded video into a single delayed result. The constructor
 * binds the host's event names to methods; a show event lifts the blocker, a verification only
 * stores its outcome, and closing or failing goes through `end`. That puts the blocker back and
 * delivers the stored close or error callback after the delay.
 */
#include "platform/UnityRewardVideoAdListener.h"

#include "core/log/Debugger.h"
#include "platform/UnityCallJavaMgr.h"

using namespace engine;

namespace {

/// Takes a copy, as the callback may ask for the next video and so replace the stored one.
template <class... Args>
void callIfSet(std::function<void(Args...)> callback, Args... args) {  // NOLINT(performance-unnecessary-value-param)
    if (callback)
        callback(args...);
}

}  // namespace

UnityRewardVideoAdListener::UnityRewardVideoAdListener()
    : HostCallback("com.corvale.unity.ad.UnityRewardVideoAdListener") {
    bind("onAdShow", &UnityRewardVideoAdListener::onAdShow);
    bind("onRewardVerify", &UnityRewardVideoAdListener::onRewardVerify);
    bind("onAdClose", &UnityRewardVideoAdListener::onAdClose);
    bind("onAdError", &UnityRewardVideoAdListener::onAdError);
    bind("onAdVideoClick", &UnityRewardVideoAdListener::onAdVideoClick);
    bind("onVideoComplete", &UnityRewardVideoAdListener::onVideoComplete);
}

void UnityRewardVideoAdListener::onAdShow() {
    Debugger::Log("激励视频广告--广告展示");
    // A late show event must not lift the blocker that `end` has put up, nor clear a reward that
    // was already verified.
    if (ended)
        return;
    allowRewarded = false;
    BridgeClient::get().HideRewardVideoMask();
    callIfSet(UnityCallJavaMgr::Instance().actRewardVideoAd_Show);
}

void UnityRewardVideoAdListener::onRewardVerify(bool result) {
    allowRewarded = result;
    Debugger::Log("激励视频广告--发放奖励--result：{}", result ? "True" : "False");
}

void UnityRewardVideoAdListener::onAdClose() {
    Debugger::Log("激励视频广告--广告关闭--result---1--");
    // The captured `self` keeps the listener alive through the delay and lets the reward be read
    // at delivery instead of at closing. `shared_from_this` needs a `shared_ptr` as owner.
    end([self = shared_from_this()] {
        callIfSet(UnityCallJavaMgr::Instance().actRewardVideoAd_Close, self->allowRewarded);
    });
}

void UnityRewardVideoAdListener::onAdError(int /*code*/, const std::string& errorMsg) {
    Debugger::Log("激励视频广告--广告错误--1--errorMsg:{}", errorMsg);
    end([] { callIfSet(UnityCallJavaMgr::Instance().actRewardVideoAd_Error); });
}

void UnityRewardVideoAdListener::onAdVideoClick() {
    Debugger::Log("激励视频广告--广告被点击");
}

void UnityRewardVideoAdListener::onVideoComplete() {
    Debugger::Log("激励视频广告--播放完成");
}

void UnityRewardVideoAdListener::end(std::function<void()> deliverResult) {
    // Sets the flag and reads its old value in one step: a close followed by an error delivers the
    // close alone.
    if (std::exchange(ended, true))
        return;
    UnityCallJavaMgr::Instance().after(adDelayCallTime, [deliverResult = std::move(deliverResult)] {
        BridgeClient::get().HideRewardVideoMask();  // first, in case the result throws or starts another video
        deliverResult();
    });
    // A tap before the result would make this video pay for another offer.
    BridgeClient::get().RewardVideoADMask(true);
}
