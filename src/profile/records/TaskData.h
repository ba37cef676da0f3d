#pragma once

#include "config/NamedRows.h"
#include "engine/content/Fields.h"

/// The actions that daily quests and achievements count: the `type` of CfgQuest and CfgAchieve.
enum class TaskType {
    Null,
    LoginGame,
    EnterFightChapter,
    StrengthenEquip,
    EquipResolve,
    LookADRecoveryPower,
    ConsumePower,
    Adventure,
    OpenGoldBox,
    OpenDiamondBox,
    OpenEquipBox,
    BringBackToLife,
    LookAD,
    HangUp,
    OpenStrengthenScrollBox,
    OpenTalentBookBox,
    PassChapter,
    ActiveTalent,
    TufKaUpgradeStar,
    ActiveSkill,
    KillEnemy,
    UseUniqueSkills,
    MaoNvUpgradeStar,
    pandaUpgradeStar,
};

/// The type's name, for the log.
std::string_view nameOf(TaskType type);

/// How far a quest or an achievement has come, as its row in the list shows it. Lists are sorted in this order.
enum class TaskStatus { Claimable, InProgress, Claimed };

/// What the record of a quest and of an achievement have in common.
struct Activity {
    /// `times` in the unit of the row's goal: for `ConsumePower` the record counts runs, and the goal energy.
    int progress() const;
    void describe(engine::Fields& fields);

    int id = -1;
    TaskType type = TaskType(-1);
    int times = 0;
    int coinreward = 0;
    bool isComplete = false;
};

struct TaskActivity : Activity {
    void describe(engine::Fields& fields);

    int activereward = 0;
};

struct AchieveActivity : Activity {
    void describe(engine::Fields& fields);

    int yureward = 0;  ///< Diamonds.
};

/// Today's quests.
struct TaskData {
    /// Null until the quest has been counted today.
    const TaskActivity* find(int questId) const;
    TaskStatus statusOf(int questId) const;
    TaskStatus statusOf(const ActivityChest& chest) const;
    void describe(engine::Fields& fields);

    int totleActivity = 0;
    std::vector<TaskActivity> taskActivities;
    std::vector<int> receiveTaskIds;
    std::vector<CommonId> receiveCommoActivities;
};

/// The achievements, which are never reset.
struct AchieveData {
    /// Null until the achievement has been counted.
    const AchieveActivity* find(int achieveId) const;
    TaskStatus statusOf(int achieveId) const;
    void describe(engine::Fields& fields);

    std::vector<AchieveActivity> achieveActivities;
    std::vector<int> receiveAchieveIds;
};
