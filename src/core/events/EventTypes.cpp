/*
 * Gives an event's name for log messages, using the enumerator's value as the index into a table.
 * The names must therefore stand in the order of the enumerators.
 */
#include "core/events/EventTypes.h"

#include <iterator>

std::string_view nameOf(EventTypes event) {
    static constexpr std::string_view kNames[] = {
        "StartGame",
        "UpdateTopInfo",
        "WearEquip",
        "ChooseEquipQualityChange",
        "ResolveEquipsSuccess",
        "EquipStrengthenSuccess",
        "ChooseEquipClick",
        "ExchangeEquipSuccess",
        "RefreshTopUIEquipRedpointNotice",
        "UpdateEquipRedPoint",
        "UpdataTalentRedPoint",
        "ReceiveTaskRewardSuccess",
        "ReceiveTaskDegreeRewardSuccess",
        "ReceiveAchieveRewardSuccess",
        "TaskAndAchieveCanReceiveNotice",
        "UpdateSignInfo",
        "CheckIsOverDay",
        "EnterLv",
        "ExitLv",
        "ExitFight",
        "UnityLoginSuccess",
        "UnityLoginFailed",
        "AgreePrivacy",
        "DisagreePrivacy",
        "YSDKLogin",
        "YSDKLogout",
    };
    // YSDKLogout must stay the last enumerator: its value 25 calls for 26 names. This catches a
    // forgotten name, but not two that are swapped.
    static_assert(std::size(kNames) == static_cast<int>(EventTypes::YSDKLogout) + 1);
    return kNames[static_cast<int>(event)];
}
