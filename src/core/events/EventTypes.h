#pragma once

#include <string_view>

/// The events of the bus, each with the values that it carries.
enum class EventTypes {
    StartGame,
    UpdateTopInfo,             ///< int gold, int diamonds, int energy; a negative one is unchanged
    WearEquip,                 ///< the piece now worn
    ChooseEquipQualityChange,  ///< EquipmentQuality, bool ticked
    ResolveEquipsSuccess,
    EquipStrengthenSuccess,  ///< EquipPartType
    ChooseEquipClick,        ///< EquipmentQuality, bool chosen
    ExchangeEquipSuccess,    ///< int fight power before the exchange
    RefreshTopUIEquipRedpointNotice,
    UpdateEquipRedPoint,
    UpdataTalentRedPoint,
    ReceiveTaskRewardSuccess,
    ReceiveTaskDegreeRewardSuccess,
    ReceiveAchieveRewardSuccess,
    TaskAndAchieveCanReceiveNotice,
    UpdateSignInfo,
    CheckIsOverDay,
    EnterLv,  ///< int level number
    ExitLv,   ///< int level number
    ExitFight,
    UnityLoginSuccess,  ///< std::string, the host's answer as JSON
    UnityLoginFailed,   ///< std::string from the host
    AgreePrivacy,
    DisagreePrivacy,
    YSDKLogin,
    YSDKLogout,
};

std::string_view nameOf(EventTypes event);

/// How the bus's warnings begin: a listener threw, or takes other values. Test runs count them as failures.
inline constexpr std::string_view kEventFault = "Dispatch Event Exception";
