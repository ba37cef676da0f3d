#pragma once

#include <functional>
#include <string>

#include "profile/MyGameMgr.h"
#include "profile/records/ShopData.h"

/// Something that a video pays for a few times a day, with a cooldown that grows each time. It only names the
/// profile's counters, so every place that shows an offer draws on the same allowance.
struct FreeOffer {
    const ShopData::Offer& counters;

    int leftToday() const;
    /// 0 or less once the cooldown is over.
    int secondsLeft() const;
    bool isReady() const { return leftToday() > 0 && secondsLeft() <= 0; }

    /// "3/5": what is left of today's allowance.
    std::string allowanceText() const;
    /// "02:5s" for 125 seconds; empty once the cooldown is over.
    std::string countdownText() const;
    /// The same, but also empty if none are left to wait for today.
    std::string waitText() const { return leftToday() > 0 ? countdownText() : ""; }

    /// Uses up one of today's, and starts a cooldown that is one step longer than the last.
    void take() const;
};

inline constexpr FreeOffer kFreeEquipBox = {ShopData::kEquipBox};

/// Shows a video. If it is watched to its end, `grant` runs and the video counts for the quests.
void offerForVideo(engine::Component& panel, BuyType bought, std::function<void()> grant);
