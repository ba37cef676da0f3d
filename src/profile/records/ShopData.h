#pragma once

#include "config/CommonId.h"
#include "engine/content/Fields.h"
#include "profile/records/ProfileRecords.h"

/// The counters of the shop's free offers. A "look" is a rewarded video; times are `Util::GetTimeStampSec` seconds.
struct ShopData {
    /// Every fifth equipment box holds a Legend or Divine piece.
    static constexpr int kBoxesPerGuarantee = 5;

    /// Where an offer with a daily limit and a growing cooldown keeps its numbers.
    struct Offer {
        CommonId dailyLimit;
        int ShopData::*lookCount;
        int ShopData::*lookTime;
        int ShopTimesInfo::*addTimes;
    };
    static const Offer kGold, kDiamonds, kEquipBox;

    /// Counts a view, now, and saves the store.
    void addLook(const Offer& offer);
    /// Views left today; negative past the limit.
    int looksLeft(const Offer& offer) const;
    /// The seconds by which the earlier views have lengthened the cooldown, before its cap.
    static int cooldownGrowth(const Offer& offer);
    /// Seconds left of the grown cooldown; 0 or less when it is over.
    int cooldownLeft(const Offer& offer) const;
    /// Whether the base cooldown is running, however far the real one has grown.
    bool isInBaseCooldown(const Offer& offer) const;

    void addGoldFreeLookCount() { addLook(kGold); }
    void addDiamondFreeLookCount() { addLook(kDiamonds); }
    bool hasGoldFreeLookCount() const { return looksLeft(kGold) > 0; }
    bool hasDiamondFreeLookCount() const { return looksLeft(kDiamonds) > 0; }
    int getRemainFreeGoldCount() const { return looksLeft(kGold); }
    int getRemainFreeDiamondCount() const { return looksLeft(kDiamonds); }
    bool isGoldFreeLookInCD() const { return isInBaseCooldown(kGold); }
    bool isDiamondFreeLookInCD() const { return isInBaseCooldown(kDiamonds); }
    int getGoldFreeCD() const { return cooldownLeft(kGold); }
    int getDiamondFreeCD() const { return cooldownLeft(kDiamonds); }

    /// The next box counts as 1.
    int boxesUntilGuarantee() const { return kBoxesPerGuarantee - openEquipTotleCount % kBoxesPerGuarantee; }

    /// Clears everything but `openEquipTotleCount`.
    void resetInfo() { *this = {.openEquipTotleCount = openEquipTotleCount}; }
    /// Clears the same, notes the day and saves the store.
    void initData();

    void describe(engine::Fields& fields);

    int openShopTime = 0;  ///< yyyymmdd
    int goldLookTime = 0, goldLookCount = 0;
    int diamonLookTime = 0, diamonLookCount = 0;
    int bookLookCount = 0;
    int equipLookTime = 0, equipLookCount = 0;
    int openEquipTotleCount = 0;  ///< Equipment boxes ever opened.
};

/// Today's energy videos, and the clock of energy regeneration.
struct PowreData {
    void resetData() { lookPowerTime = lookPowerCount = 0; }
    void describe(engine::Fields& fields);

    int lookPowerTime = 0, lookPowerCount = 0;
    int recoveryPowerTime = 0;  ///< When the next point began to regenerate.
};

enum class SignInState { Open, SignedToday, ClockSetBack };

struct SevenDaySignData {
    /// Whether the device's date is later than that of the last sign-in.
    bool isCanSign() const;
    /// Open once both the device's date and the server's, as it was at start-up, are past the last sign-in. The two
    /// differ for hours outside the server's zone. Until the server has answered, only the device's counts.
    SignInState state() const;
    void describe(engine::Fields& fields) { fields("SignTime", SignTime)("SignDayCount", SignDayCount); }

    int SignTime = 0;  ///< yyyymmdd; 0 for never.
    int SignDayCount = 0;
};

/// The device's date as the number yyyymmdd, in which days are stored and compared.
int today();
