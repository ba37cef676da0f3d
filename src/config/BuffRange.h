#pragma once

#include <span>

/// A list of buff ids: the hero's skills, the worn equipment's bonuses, or the run's element combinations.
using BuffIds = std::span<const int>;

/// The ids of one kind of buff, one for each of its levels.
struct BuffRange {
    /// A debuff is listed under an addition id (50..99), whose row names the debuff's own id.
    enum class Listed { Directly, ByAddition };

    int first, last;
    Listed listed = Listed::Directly;

    constexpr bool holds(int id) const { return first <= id && id <= last; }
};
