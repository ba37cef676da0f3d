#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/java/HostCallback.h"

/// Follows one rewarded video, and hands its one result to the callbacks stored in the bridge. The blocker covers the
/// screen whenever the video does not, from the request until that result.
class UnityRewardVideoAdListener : public engine::HostCallback,
                                   public std::enable_shared_from_this<UnityRewardVideoAdListener> {
public:
    UnityRewardVideoAdListener();

    void onAdError(int code, const std::string& errorMsg);

private:
    /// Seconds from the video's end to its result; a verification that comes in between still counts.
    static constexpr float adDelayCallTime = 0.5f;

    void onAdShow();
    void onRewardVerify(bool result);
    void onAdClose();
    void onAdVideoClick();
    void onVideoComplete();

    /// Only the first end of a video counts.
    void end(std::function<void()> deliverResult);

    bool allowRewarded = false;
    bool ended = false;
};
