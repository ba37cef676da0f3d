#pragma once

#include <array>

/// What start-up hands out: the tutorial's gifts, once, and with `isFly` the developer's riches at every start.
namespace StartingGoods {

inline constexpr std::array kGiftEquipment = {1, 521};
inline constexpr int kGiftScrolls = 20;  ///< for the weapon
inline constexpr int kGiftBooks = 50;

inline constexpr std::array kDeveloperEquipment = {48, 508, 568, 628, 688, 748};
inline constexpr int kDeveloperScrolls = 99'999;
inline constexpr int kDeveloperBooks = 999'999;
inline constexpr int kDeveloperCurrency = 9'999'999;

}  // namespace StartingGoods
