#pragma once

#include "engine/content/Fields.h"

/// The counters of the shop's free offers. A "look" is a rewarded video; times are `Util::GetTimeStampSec` seconds.
struct ShopData {
    /// Every fifth equipment box holds a Legend or Divine piece.
    static constexpr int kBoxesPerGuarantee = 5;

    /// Counts a view, now, and saves the store.
    void addGoldFreeLookCount();
    void addDiamondFreeLookCount();
    bool hasGoldFreeLookCount() const { return getRemainFreeGoldCount() > 0; }
    bool hasDiamondFreeLookCount() const { return getRemainFreeDiamondCount() > 0; }
    /// Views left today; negative past the limit.
    int getRemainFreeGoldCount() const;
    int getRemainFreeDiamondCount() const;
    /// Whether the base cooldown is running, however far the real one has grown.
    bool isGoldFreeLookInCD() const { return cooldownLeft(goldLookTime, 0) > 0; }
    bool isDiamondFreeLookInCD() const { return cooldownLeft(diamonLookTime, 0) > 0; }
    /// Seconds left of the grown cooldown; 0 or less when it is over.
    int getGoldFreeCD() const;
    int getDiamondFreeCD() const;
    /// The same for any offer, from its last view and its counter of `ShopTimesInfo`.
    static int cooldownLeft(int lookTime, int addTimes);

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
