#pragma once

#include "config/Table.h"

/// A chance that a hit inflicts the debuff `buff_id`.
struct CfgBuffAttackAddition : Table<CfgBuffAttackAddition> {
    int type = 0;
    int buff_id = 0;
    float chance = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffAttackAddition, type, buff_id, chance, effect_self, skill)
};

/// Debuff: damage over time.
struct CfgBuffDot : Table<CfgBuffDot> {
    int type = 0;
    float last_time = 0;
    float dmg_time = 0;
    float dmg_times = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffDot, type, last_time, dmg_time, dmg_times, effect_self, skill)
};

/// Debuff: slower movement.
struct CfgBuffSlow : Table<CfgBuffSlow> {
    int type = 0;
    float last_time = 0;
    float value = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffSlow, type, last_time, value, effect_self, skill)
};

/// Debuff: paralysis.
struct CfgBuffParalysis : Table<CfgBuffParalysis> {
    int type = 0;
    float time = 0;
    std::string des;
    TABLE_COLUMNS(CfgBuffParalysis, type, time, des)
};

/// A chance that an attack sends out a wave.
struct CfgBuffAddWave : Table<CfgBuffAddWave> {
    int type = 0;
    float dmg_times = 0;
    float chance = 0;
    float cd = 0;
    std::string effect_self;
    std::string effect_missile;
    std::string skill;
    TABLE_COLUMNS(CfgBuffAddWave, type, dmg_times, chance, cd, effect_self, effect_missile, skill)
};

/// Faster attacks for a while after a critical hit.
struct CfgBuffAttackRateCri : Table<CfgBuffAttackRateCri> {
    int type = 0;
    float value = 0;
    float last_time = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffAttackRateCri, type, value, last_time, effect_self, skill)
};

/// Reflects melee damage.
struct CfgBuffBounce : Table<CfgBuffBounce> {
    int type = 0;
    float dmg_times = 0;
    std::string effect_self;
    std::string effect_hit;
    std::string skill;
    TABLE_COLUMNS(CfgBuffBounce, type, dmg_times, effect_self, effect_hit, skill)
};

/// Reflects ranged damage.
struct CfgBuffRangeBounce : Table<CfgBuffRangeBounce> {
    int type = 0;
    float value = 0;
    std::string effect_self;
    std::string effect_missile;
    std::string skill;
    TABLE_COLUMNS(CfgBuffRangeBounce, type, value, effect_self, effect_missile, skill)
};

/// A damaging ball that circles the hero.
struct CfgBuffCircleBall : Table<CfgBuffCircleBall> {
    int type = 0;
    float radius = 0;
    float dmg_times = 0;
    std::string effect_self;
    std::string effect_hit;
    std::string skill;
    TABLE_COLUMNS(CfgBuffCircleBall, type, radius, dmg_times, effect_self, effect_hit, skill)
};

/// An explosion set off by a dodge roll.
struct CfgBuffExplosionSprint : Table<CfgBuffExplosionSprint> {
    int type = 0;
    float radius = 0;
    float dmg_times = 0;
    std::string effect_scene;
    std::string effect_hit;
    std::string skill;
    TABLE_COLUMNS(CfgBuffExplosionSprint, type, radius, dmg_times, effect_scene, effect_hit, skill)
};

/// A spell of invincibility set off by a dodge roll.
struct CfgBuffInvincibleSprint : Table<CfgBuffInvincibleSprint> {
    int type = 0;
    float last_time = 0;
    float interval_time = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffInvincibleSprint, type, last_time, interval_time, effect_self, skill)
};

/// A chance to regain life with each kill.
struct CfgBuffRecoveryHp : Table<CfgBuffRecoveryHp> {
    int type = 0;
    float rate = 0;
    float value = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffRecoveryHp, type, rate, value, effect_self, skill)
};

/// Life regained at a level's last wave.
struct CfgBuffRecoveryHpLevel : Table<CfgBuffRecoveryHpLevel> {
    int type = 0;
    float value = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffRecoveryHpLevel, type, value, effect_self, skill)
};
