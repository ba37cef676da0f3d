#pragma once

#include "profile/records/ItemData.h"

/// What has piled up while the player was away.
struct IdleLoot {
    /// What `units` idle periods yield in the player's chapter, with the talent's bonus. Each amount is rounded down,
    /// and held at the top of an int: the bag and the purse cannot keep more.
    static IdleLoot yieldOf(int units);

    bool empty() const { return *this == IdleLoot(); }
    /// Each kind that it holds, with its count.
    std::vector<ItemData> items() const;
    /// Kind by kind, held at the top of an int as `yieldOf` is.
    IdleLoot& operator+=(const IdleLoot& more);
    bool operator==(const IdleLoot&) const = default;

    int coinnum = 0;
    int scrollnum = 0;  ///< Of each of the six kinds.
    int booknum = 0;
};
