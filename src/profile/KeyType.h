#pragma once

/// The save keys of the values that `MyGameMgr` holds.
namespace KeyType {

inline constexpr const char* MusicSwitch = "MusicSwitch";
inline constexpr const char* ShakeSwitch = "ShakeSwitch";
inline constexpr const char* roleInfo = "roleInfo";
inline constexpr const char* Fightrolename = "Fightrolename";
inline constexpr const char* presentchapter = "presentchapter";
inline constexpr const char* talentUpItem = "talentUpItem";
inline constexpr const char* guidecode = "guidecode";
inline constexpr const char* userItemInfo = "userItemInfo";
inline constexpr const char* curTimespan = "curTimespan";
inline constexpr const char* Gamelevel = "Gamelevel";
inline constexpr const char* userFirstBuy = "userFirstBuy";
inline constexpr const char* talentAttack_Lives = "talentAttack_Lives";
inline constexpr const char* roleAttr = "roleAttr";
inline constexpr const char* talentexpend = "talentexpend";
inline constexpr const char* awardtime = "awardtime";
inline constexpr const char* shopTimesInfo = "shopTimesInfo";

/// The days (yyyymmdd) on which `awardtime` was last refilled and `shopTimesInfo` last reset.
inline constexpr const char* awardRefillDay = "awardRefillDay";
inline constexpr const char* shopResetDay = "shopResetDay";

}  // namespace KeyType
