#include "profile/records/TaskData.h"

#include <algorithm>

#include "config/Saturated.h"
#include "config/tables/GeneralTables.h"

using namespace engine;

namespace {

template <class Record>
const Record* findById(const std::vector<Record>& records, int id) {
    const auto found = std::ranges::find(records, id, &Activity::id);
    return found == records.end() ? nullptr : &*found;
}

template <class Id>
TaskStatus status(Id id, bool reached, const std::vector<Id>& claimedIds) {
    if (std::ranges::find(claimedIds, id) != claimedIds.end())
        return TaskStatus::Claimed;
    return reached ? TaskStatus::Claimable : TaskStatus::InProgress;
}

}  // namespace

std::string_view nameOf(TaskType type) {
    static constexpr std::array kNames = {"Null",
                                          "LoginGame",
                                          "EnterFightChapter",
                                          "StrengthenEquip",
                                          "EquipResolve",
                                          "LookADRecoveryPower",
                                          "ConsumePower",
                                          "Adventure",
                                          "OpenGoldBox",
                                          "OpenDiamondBox",
                                          "OpenEquipBox",
                                          "BringBackToLife",
                                          "LookAD",
                                          "HangUp",
                                          "OpenStrengthenScrollBox",
                                          "OpenTalentBookBox",
                                          "PassChapter",
                                          "ActiveTalent",
                                          "TufKaUpgradeStar",
                                          "ActiveSkill",
                                          "KillEnemy",
                                          "UseUniqueSkills",
                                          "MaoNvUpgradeStar",
                                          "pandaUpgradeStar"};
    return std::size_t(type) < kNames.size() ? kNames[std::size_t(type)] : "?";
}

int Activity::progress() const {
    return type == TaskType::ConsumePower ? Saturated::product(times, CfgCommon::whole(CommonId::ConsumePower)) : times;
}

void Activity::describe(Fields& fields) {
    fields("id", id)("type", type)("times", times)("coinreward", coinreward)("isComplete", isComplete);
}

void TaskActivity::describe(Fields& fields) {
    Activity::describe(fields);
    fields("activereward", activereward);
}

void AchieveActivity::describe(Fields& fields) {
    Activity::describe(fields);
    fields("yureward", yureward);
}

const TaskActivity* TaskData::find(int questId) const {
    return findById(taskActivities, questId);
}

TaskStatus TaskData::statusOf(int questId) const {
    const Activity* activity = find(questId);
    return status(questId, activity && activity->isComplete, receiveTaskIds);
}

TaskStatus TaskData::statusOf(const ActivityChest& chest) const {
    return status(chest.id, totleActivity >= chest.points, receiveCommoActivities);
}

void TaskData::describe(Fields& fields) {
    fields("totleActivity", totleActivity)("taskActivities", taskActivities);
    fields("receiveTaskIds", receiveTaskIds)("receiveCommoActivities", receiveCommoActivities);
}

const AchieveActivity* AchieveData::find(int achieveId) const {
    return findById(achieveActivities, achieveId);
}

TaskStatus AchieveData::statusOf(int achieveId) const {
    const Activity* activity = find(achieveId);
    return status(achieveId, activity && activity->isComplete, receiveAchieveIds);
}

void AchieveData::describe(Fields& fields) {
    fields("achieveActivities", achieveActivities)("receiveAchieveIds", receiveAchieveIds);
}
