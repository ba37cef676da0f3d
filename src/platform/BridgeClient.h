#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Seam.h"
#include "platform/UserInfo.h"

/// What the host bridge needs of the game-wide manager.
class BridgeClient : public Seam<BridgeClient> {
public:
    /// The client that has called `becomeCurrent`; throws if there is none.
    static BridgeClient& get() { return current() ? *current() : throw std::logic_error("the bridge has no client"); }

    /// `isFly`: rewarded videos pay without being shown.
    virtual bool skipsVideos() const = 0;

    /// Shows or hides the blocker at once. Showing it also calls off a `HideRewardVideoMask` that is still waiting.
    virtual void RewardVideoADMask(bool isshow) = 0;
    /// Hides the blocker at the end of this frame.
    virtual void HideRewardVideoMask() = 0;
    virtual void ShowWhiteHint(const std::string& hinttext, const std::string& tranfrom_name) = 0;

    virtual bool GetISNewUser() = 0;

    /// Seconds from its creation during which an account counts as new.
    static constexpr int newUserDefineTime = 86400;
    /// The servers' zone, UTC+8; developer mode takes the device to be in it.
    static constexpr int kServerZoneSeconds = 8 * 3600;

    // The bridge fills these in; the manager inherits them.
    std::optional<UserInfo> userInfo;
    /// Seconds since 1970; 0 until the time has been obtained.
    std::int64_t nowTimespan = 0;
    /// Raised when `nowTimespan` is first set.
    bool isgettime = false;

protected:
    ~BridgeClient() = default;
};
