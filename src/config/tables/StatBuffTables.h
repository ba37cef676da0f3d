#pragma once

#include "config/Table.h"

/// Cuts the buff ids into ranges; `name` is the table that holds ids `id_from` to `id_end`.
struct CfgBuffList_BUFF : Table<CfgBuffList_BUFF> {
    std::string name;
    int id_from = 0;
    int id_end = 0;
    std::string str;
    TABLE_COLUMNS(CfgBuffList_BUFF, name, id_from, id_end, str)
};

/// More attack.
struct CfgBuffAttackUp : Table<CfgBuffAttackUp> {
    int type = 0;
    float value = 0;
    float time = 0;
    std::string effect;
    std::string skill;
    TABLE_COLUMNS(CfgBuffAttackUp, type, value, time, effect, skill)
};

/// More attack while life is above a share of its maximum.
struct CfgBuffAttackUpByLifeLimit : Table<CfgBuffAttackUpByLifeLimit> {
    int type = 0;
    float life_limit = 0;
    float value = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffAttackUpByLifeLimit, type, life_limit, value, effect_self, skill)
};

/// Attack that grows as life is lost.
struct CfgBuffAttackUpLife : Table<CfgBuffAttackUpLife> {
    int type = 0;
    float life_reduce = 0;
    float dmg_grow = 0;
    float max_grow = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffAttackUpLife, type, life_reduce, dmg_grow, max_grow, effect_self, skill)
};

/// Faster attacks.
struct CfgBuffAttackRate : Table<CfgBuffAttackRate> {
    int type = 0;
    float value = 0;
    std::string effect;
    std::string skill;
    TABLE_COLUMNS(CfgBuffAttackRate, type, value, effect, skill)
};

/// A higher chance of critical hits.
struct CfgBuffCriticalRate : Table<CfgBuffCriticalRate> {
    int type = 0;
    float value = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffCriticalRate, type, value, effect_self, skill)
};

/// Harder critical hits.
struct CfgBuffCriticalUp : Table<CfgBuffCriticalUp> {
    int type = 0;
    float value = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffCriticalUp, type, value, effect_self, skill)
};

/// A further bonus to the chance of critical hits.
struct CfgBuffWeakCritical : Table<CfgBuffWeakCritical> {
    int type = 0;
    float value = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffWeakCritical, type, value, effect_self, skill)
};

/// More damage to bosses.
struct CfgBuffKillBoss : Table<CfgBuffKillBoss> {
    int type = 0;
    float value = 0;
    std::string des;
    TABLE_COLUMNS(CfgBuffKillBoss, type, value, des)
};

/// More maximum life, from a skill.
struct CfgBuffMaxHp : Table<CfgBuffMaxHp> {
    int type = 0;
    float value = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffMaxHp, type, value, effect_self, skill)
};

/// More life, from equipment.
struct CfgBuffHpIncrease : Table<CfgBuffHpIncrease> {
    int type = 0;
    float value = 0;
    std::string skill;
    TABLE_COLUMNS(CfgBuffHpIncrease, type, value, skill)
};

/// Less damage taken.
struct CfgBuffReduceDmg : Table<CfgBuffReduceDmg> {
    int type = 0;
    float value = 0;
    std::string effect_self;
    std::string skill;
    TABLE_COLUMNS(CfgBuffReduceDmg, type, value, effect_self, skill)
};

/// A longer dash.
struct CfgBuffSprintDistance : Table<CfgBuffSprintDistance> {
    int type = 0;
    float value = 0;
    std::string des;
    TABLE_COLUMNS(CfgBuffSprintDistance, type, value, des)
};

/// A change to the speed of monsters' projectiles.
struct CfgBuffMissileSpeed : Table<CfgBuffMissileSpeed> {
    int type = 0;
    float value = 0;
    std::string des;
    TABLE_COLUMNS(CfgBuffMissileSpeed, type, value, des)
};

/// More gold from levels.
struct CfgBuffLevelCoinUp : Table<CfgBuffLevelCoinUp> {
    int type = 0;
    float value = 0;
    std::string des;
    TABLE_COLUMNS(CfgBuffLevelCoinUp, type, value, des)
};

/// Changes the damage of the buffs in `buff_id`.
struct CfgBuffChangeDmgTimes : Table<CfgBuffChangeDmgTimes> {
    int type = 0;
    std::vector<int> buff_id;
    float value = 0;
    std::string des;
    TABLE_COLUMNS(CfgBuffChangeDmgTimes, type, buff_id, value, des)
};

/// Lengthens the debuffs in `buff_id`.
struct CfgBuffChangeTime : Table<CfgBuffChangeTime> {
    int type = 0;
    std::vector<int> buff_id;
    int mode = 0;
    int value = 0;
    std::string des;
    TABLE_COLUMNS(CfgBuffChangeTime, type, buff_id, mode, value, des)
};
