// The change of day, the daily quests and the achievements.

#include <algorithm>
#include <map>

#include "config/Saturated.h"
#include "core/ClintStatus.h"
#include "core/events/EventMgr.h"
#include "core/log/Debugger.h"
#include "platform/AnalysisEventIdList.h"
#include "platform/UnityCallJavaMgr.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

namespace {

/// Brings `isComplete` in line with the count, and tells whether the goal has been reached just now.
bool settle(Activity& activity, int goal) {
    // The exchange stores the new flag and returns the old one, so only the step across the goal
    // gives true. With a goal of 3, a count going 2, 3, 4 gives false, true, false, and the player
    // is notified once.
    const bool wasComplete = std::exchange(activity.isComplete, activity.progress() >= goal);
    return activity.isComplete && !wasComplete;
}

void reportQuest(TaskType type) {
    // Types after OpenTalentBookBox are not reported, so the order of TaskType matters here. The
    // number is padded to two digits: type 7 is sent as Quest07.
    if (type != TaskType::ConsumePower && type <= TaskType::OpenTalentBookBox)
        UnityCallJavaMgr::Instance().AnalysisReportEvent(AnalysisEventIdList::Quest,
                                                         fmt::format("Quest{:02}", int(type)));
}

/// Most achievements count events; kills add up, and chapters and storeys hold the level reached.
int nextCount(TaskType type, int times, int num) {
    // Only kills use `num` as an amount to add. A storey of 5 is stored as 4, and the chapter is
    // read from the game state whatever `num` says; both replace the old count instead of raising
    // it.
    switch (type) {
        case TaskType::KillEnemy: return Saturated::sum(times, num);
        case TaskType::ActiveTalent: return num - 1;
        case TaskType::PassChapter: return MyGameMgr::Instance().presentchapter;
        default: return times + 1;
    }
}

// Serves quests and achievements alike: the records supply the ids, and the progress object
// decides their status.
template <class Progress, class Record>
bool anyClaimable(const Progress& progress, const std::vector<Record>& records) {
    return std::ranges::any_of(
        records, [&](const Activity& activity) { return progress.statusOf(activity.id) == TaskStatus::Claimable; });
}

template <class Progress, class Row>
std::vector<const Row*> sortedByStatus(const Progress& progress, std::vector<const Row*> rows) {
    // Sorts by the numeric order of TaskStatus, so reordering that enum reorders both lists on
    // screen. Rows of equal status keep the order they came in.
    std::ranges::stable_sort(rows, std::less(), [&](const Row* row) { return progress.statusOf(row->id); });
    return rows;
}

}  // namespace

bool GoodsCenterManager::initCheckOverDay() {
    const int day = today();
    // This is the usual way out, as the check runs every second.
    if (day == lastTime)
        return false;
    // A clock set back is flagged, but it still counts as a new day, and the records below are
    // cleared just the same.
    if (day < lastTime) {
        Debugger::Log("--------客户端时间被回调了!!!--------");
        ClintStatus::Instance().isAdjustBackTime = true;
    }
    taskData = {};
    shopData.resetInfo();
    powreData.resetData();
    // The new day is stored before the save. Without it, the next check would find the old day
    // again and wipe the records once more.
    lastTime = day;
    SaveData();
    // Counted after the reset, once for each change of day and not for each start of the game.
    // Achievements are not daily, so the reset leaves them alone.
    addAchieveActivity(TaskType::LoginGame);
    return true;
}

// Each call adds one day; the caller decides whether a sign-in is due.
void GoodsCenterManager::signSevenDay(int signTime) {
    sevenDaySignData.SignTime = signTime;
    ++sevenDaySignData.SignDayCount;
    SaveData();
}

void GoodsCenterManager::countDeed(TaskType type) {
    // Both calls save on their own, and the wrapper turns that into one save. Their results are
    // ignored, because a type may well have a quest and no achievement, or the reverse.
    savedOnce([&] {
        addDayTask(type);
        addAchieveActivity(type);
    });
}

bool GoodsCenterManager::addDayTask(TaskType type, int resolveEquipCount) {
    if (type == TaskType::Null)
        return false;
    const CfgQuest* quest = CfgQuest::find(&CfgQuest::type, int(type));
    if (!quest) {
        Debugger::Log("--------------------任务类型不存在 _taskType={}", nameOf(type));
        return false;
    }

    // Taking equipment apart counts the pieces, and every other type counts one per call, whatever
    // number was passed.
    const int step = type == TaskType::EquipResolve ? resolveEquipCount : 1;
    std::vector<TaskActivity>& activities = taskData.taskActivities;
    auto activity = std::ranges::find(activities, type, &Activity::type);
    // The first deed of the day creates the record with its step already counted. The iterator is
    // taken anew from the insertion, as growing the vector invalidates the old one. Later deeds
    // stop at the goal: with 10 needed, 7 and then 5 more give 10.
    if (activity == activities.end())
        activity = activities.insert(activity, {{quest->id, type, step, quest->coinreward}, quest->activereward});
    else
        activity->times = std::min(quest->times, Saturated::sum(activity->times, step));

    // Runs for new records too, since a quest with a goal of 1 is complete on its first deed.
    if (settle(*activity, quest->times)) {
        reportQuest(type);
        Debugger::Log("任务完成 : {}", quest->text);
        EventMgr::DispatchEvent(EventTypes::TaskAndAchieveCanReceiveNotice);
    }
    // Comes after settle, so that the saved record carries the updated `isComplete`.
    SaveData();
    return true;
}

bool GoodsCenterManager::receiveTaskReward(int taskId) {
    const TaskActivity* activity = taskData.find(taskId);
    if (!activity)
        Debugger::LogError("taskData.taskActivities taskId={} 任务数据不存在", taskId);
    // Refuses a quest without a record and one claimed before. Whether the goal was reached is not
    // tested here.
    if (!activity || taskData.statusOf(taskId) == TaskStatus::Claimed)
        return false;

    // This entry is what makes the quest count as claimed, so a second call returns false and adds
    // no points.
    taskData.receiveTaskIds.push_back(taskId);
    taskData.totleActivity = Saturated::sum(taskData.totleActivity, activity->activereward);
    Debugger::Log("this.taskData.totleActivity: {}", taskData.totleActivity);
    AddAnalysis(taskData.totleActivity);
    SaveData();
    return true;
}

// Reports the highest chest threshold reached. The last match wins, so kActivityChests must be
// listed with rising points: with chests at 20 and 40, a total of 35 sends A20, and one of 15
// sends nothing.
void GoodsCenterManager::AddAnalysis(int activity) {
    int band = 0;
    for (const ActivityChest& chest : kActivityChests)
        if (activity >= chest.points)
            band = chest.points;
    if (band > 0)
        UnityCallJavaMgr::Instance().AnalysisReportEvent(AnalysisEventIdList::Active, fmt::format("A{}", band));
}

// The chest is added without a look at the points or at earlier claims, so the caller has to check
// its status first.
void GoodsCenterManager::receiveCommoActivities(CommonId chest) {
    taskData.receiveCommoActivities.push_back(chest);
    SaveData();
}

bool GoodsCenterManager::hasClaimableQuest() const {
    return anyClaimable(taskData, taskData.taskActivities);
}

bool GoodsCenterManager::checkCanReceiveTaskReward() const {
    const auto isClaimable = [&](const ActivityChest& chest) {
        return taskData.statusOf(chest) == TaskStatus::Claimable;
    };
    return std::ranges::any_of(kActivityChests, isClaimable) || hasClaimableQuest();
}

// Lists each row of the table, including quests that have no record yet today.
std::vector<const CfgQuest*> GoodsCenterManager::getAllTaskByStatus() const {
    return sortedByStatus(taskData, GameCfgDataBase::GetConfigDatas<CfgQuest>());
}

bool GoodsCenterManager::addAchieveActivity(TaskType type, int num) {
    if (type == TaskType::Null)
        return false;
    const auto rows = CfgAchieve::where([&](const CfgAchieve& row) { return row.type == int(type); });
    // Several rows can share a type, as the tiers of an achievement do, and one deed moves them
    // all.
    if (rows.empty()) {
        Debugger::Log("--------------------成就类型不存在 _taskType={}", nameOf(type));
        return false;
    }

    std::vector<AchieveActivity>& activities = achieveData.achieveActivities;
    for (const CfgAchieve* row : rows) {
        auto activity = std::ranges::find(activities, row->id, &Activity::id);
        // Unlike a quest's, a new record starts at 0, because the line after it does the counting
        // for old and new records alike.
        if (activity == activities.end())
            activity = activities.insert(activity, {{row->id, type, 0, row->coinreward}, row->yureward});
        // Each tier is capped at its own goal. With tiers of 10 and 50 kills, 7 kills and then 5
        // more leave the first at 10 and the second at 12.
        activity->times = std::min(row->times, nextCount(type, activity->times, num));
        if (settle(*activity, row->times)) {
            Debugger::Log("成就完成 : {}", row->text);
            EventMgr::DispatchEvent(EventTypes::TaskAndAchieveCanReceiveNotice);
        }
    }
    SaveData();
    return true;
}

bool GoodsCenterManager::receiveAchieveReward(int achieveId) {
    const AchieveActivity* activity = achieveData.find(achieveId);
    if (!activity)
        Debugger::LogError("achieveData.achieveActivities achieveId={} 成就数据不存在", achieveId);
    // The same rule as for quests: only a missing record or a repeated claim is refused.
    if (!activity || achieveData.statusOf(achieveId) == TaskStatus::Claimed)
        return false;

    achieveData.receiveAchieveIds.push_back(achieveId);
    SaveData();
    return true;
}

bool GoodsCenterManager::checkCanReceiveAchieveReward() const {
    return anyClaimable(achieveData, achieveData.achieveActivities);
}

std::vector<const CfgAchieve*> GoodsCenterManager::getAllAchieveByStatus() const {
    std::map<int, const CfgAchieve*> tierOfGroup;
    for (const CfgAchieve& row : CfgAchieve::rows()) {
        // A reference into the map: a group seen for the first time gets a null entry, which the
        // assignment below fills.
        const CfgAchieve*& tier = tierOfGroup[row.group];
        // A claimed tier gives way to the next row of its group, and the first unclaimed one
        // stays. If tier 1 is claimed and 2 and 3 are not, 2 is shown; if all are claimed, the
        // last remains. This needs the table to list each group's tiers in rising order.
        if (!tier || achieveData.statusOf(tier->id) == TaskStatus::Claimed)
            tier = &row;
    }
    const auto tiers = std::views::values(tierOfGroup);
    // The map yields the groups by rising number, and the stable sort keeps that order within each
    // status.
    return sortedByStatus(achieveData, std::vector(tiers.begin(), tiers.end()));
}
