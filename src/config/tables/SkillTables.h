/*
 * Holds the rows of the skill tables as plain structs, one type for each shape of skill, beside
 * the ranges that share out the skill ids and the projectiles. The structs carry values and no
 * behaviour of their own; `id`, `find` and `rows` come from the `Table` base. An id from a
 * monster's kit reaches a row by lookup: the sweep rule tries each id with
 * `CfgSkillSectorhit::find` and passes over those for which it gets null, so a kit may mix skills
 * of several tables.
 */
#pragma once

#include "config/Table.h"

/// Cuts the skill ids into ranges; `name` is the table that holds ids `id_from` to `id_end`.
struct CfgSkillList : Table<CfgSkillList> {
    std::string name;
    // The initializers here and below give a default-built row definite numbers; without them its
    // ints and floats could be left indeterminate, while the strings start empty by themselves.
    int id_from = 0;
    int id_end = 0;
    std::string str;
    // The list names each field a second time, in the order of declaration, so renaming a field
    // means changing both places.
    TABLE_COLUMNS(CfgSkillList, name, id_from, id_end, str)
};

/// The hero's ultimate.
struct CfgAceSkill : Table<CfgAceSkill> {
    float rate = 0;
    int times = 0;
    float damage = 0;
    TABLE_COLUMNS(CfgAceSkill, rate, times, damage)
};

/// One swing at close range.
struct CfgSkillMelee : Table<CfgSkillMelee> {
    float forward = 0;
    float backward = 0;
    float cool_time = 0;
    float dmg_trig = 0;
    float dmg_times = 0;
    int target_type = 0;
    // The sweep rule does not read this angle: it goes by `hit_angle` of CfgSkillSectorhit alone.
    int target_angle = 0;
    int dmg_count = 0;
    float segment_time = 0;
    std::string motion;
    std::string effect_hit;
    std::string audio;
    std::string name;
    TABLE_COLUMNS(CfgSkillMelee, forward, backward, cool_time, dmg_trig, dmg_times, target_type, target_angle,
                  dmg_count, segment_time, motion, effect_hit, audio, name)
};

/// A charge along a straight line.
struct CfgSkillDash : Table<CfgSkillDash> {
    float prepare_time = 0;
    float cool_time = 0;
    float dash_distance = 0;
    float dash_speed = 0;
    float crash_area = 0;
    float dmg_times = 0;
    std::string motion_prepare;
    std::string motion_dash;
    std::string effect_prepare;
    std::string effect_dash;
    std::string audio_dash;
    std::string name;
    TABLE_COLUMNS(CfgSkillDash, prepare_time, cool_time, dash_distance, dash_speed, crash_area, dmg_times,
                  motion_prepare, motion_dash, effect_prepare, effect_dash, audio_dash, name)
};

/// A blow on a circle of ground.
struct CfgSkillCircleHit : Table<CfgSkillCircleHit> {
    float prepare_time = 0;
    float cool_time = 0;
    // One letter apart from `dmg_times`, and both are floats, so the compiler accepts one in place
    // of the other.
    float dmg_time = 0;
    // Stands where CfgSkillSectorhit has `hit_angle`; the other columns of the two tables bear the
    // same names. They are still unrelated types, and the sweep rule never looks at a row of this
    // one.
    float center_offset = 0;
    float hit_radius = 0;
    float dmg_times = 0;
    std::string motion_prepare;
    std::string motion_hit;
    std::string effect_prepare;
    std::string effect_hit;
    std::string audio_hit;
    std::string name;
    TABLE_COLUMNS(CfgSkillCircleHit, prepare_time, cool_time, dmg_time, center_offset, hit_radius, dmg_times,
                  motion_prepare, motion_hit, effect_prepare, effect_hit, audio_hit, name)
};

/// A blow on a sector in front of the monster.
struct CfgSkillSectorhit : Table<CfgSkillSectorhit> {
    float prepare_time = 0;
    float cool_time = 0;
    float dmg_time = 0;
    // Plays no part in the choice of the warning, so a new radius asks for no other child on the
    // model.
    float hit_radius = 0;
    // Picks the warning: `SectorWarnings::forAngle` turns the angle into a child's name, and the
    // model of each monster whose kind learns this sweep must have that child at its root. A new
    // angle can therefore call for a change to several models. Where the child is lacking, the
    // fault is reported at this cell, not at the monster's row.
    int hit_angle = 0;
    float dmg_times = 0;
    std::string motion_prepare;
    std::string motion_hit;
    std::string effect_prepare;
    std::string effect_hit;
    std::string audio_hit;
    std::string name;
    TABLE_COLUMNS(CfgSkillSectorhit, prepare_time, cool_time, dmg_time, hit_radius, hit_angle, dmg_times,
                  motion_prepare, motion_hit, effect_prepare, effect_hit, audio_hit, name)
};

/// A wave or beam sent along the ground.
struct CfgSkillShockWave : Table<CfgSkillShockWave> {
    float prepare_time = 0;
    float cool_time = 0;
    float wave_length = 0;
    float wave_width = 0;
    float wave_speed = 0;
    float dmg_times = 0;
    std::string motion_prepare;
    std::string motion_shoot;
    // The spelling must stay the same here and in the column list below.
    std::string effext_wave;
    std::string effect_prepare;
    std::string audio_shoot;
    std::string name;
    TABLE_COLUMNS(CfgSkillShockWave, prepare_time, cool_time, wave_length, wave_width, wave_speed, dmg_times,
                  motion_prepare, motion_shoot, effext_wave, effect_prepare, audio_shoot, name)
};

/// Strikes that fall on warned spots.
struct CfgSkillAreaHit : Table<CfgSkillAreaHit> {
    float prepare_time = 0;
    float cool_time = 0;
    int missile_num = 0;
    float dmg_radius = 0;
    float waiting_time = 0;
    float dmg_times = 0;
    int apply_num = 0;
    std::string motion_prepare;
    std::string motion_shoot;
    std::string effect_prepare;
    std::string effect_hit;
    std::string audio_hit;
    std::string name;
    TABLE_COLUMNS(CfgSkillAreaHit, prepare_time, cool_time, missile_num, dmg_radius, waiting_time, dmg_times, apply_num,
                  motion_prepare, motion_shoot, effect_prepare, effect_hit, audio_hit, name)
};

/// A lasting whirl that follows the hero.
struct CfgSkillBigPinwheel : Table<CfgSkillBigPinwheel> {
    float prepare_time = 0;
    float backward = 0;
    float cool_time = 0;
    float dmg_radius = 0;
    float dmg_times = 0;
    float dmg_interval = 0;
    float last_time = 0;
    float track_time = 0;
    std::string motion_prepare;
    std::string motion_hit;
    std::string effect_prepare;
    // A number in the midst of the strings; the column list keeps it at the same place.
    float hight = 0;
    std::string audio_hit;
    std::string name;
    TABLE_COLUMNS(CfgSkillBigPinwheel, prepare_time, backward, cool_time, dmg_radius, dmg_times, dmg_interval,
                  last_time, track_time, motion_prepare, motion_hit, effect_prepare, hight, audio_hit, name)
};

/// Several shots, one after another.
struct CfgSkillBurstShoot : Table<CfgSkillBurstShoot> {
    float prepare_time = 0;
    float backward = 0;
    float cool_time = 0;
    float dmg_times = 0;
    int range_type = 0;
    float range = 0;
    std::string motion_prepare;
    std::string motion_shoot;
    std::string missile;
    // A speed in the skill's own row, beside the `speed` that CfgMissile has; CfgSkillMultiShoot
    // and CfgSkillThrowBomb have no such column.
    float missile_speed = 0;
    int shoot_num = 0;
    float shoot_time = 0;
    std::string effect_prepare;
    std::string effect_self;
    std::string audio_shoot;
    std::string name;
    TABLE_COLUMNS(CfgSkillBurstShoot, prepare_time, backward, cool_time, dmg_times, range_type, range, motion_prepare,
                  motion_shoot, missile, missile_speed, shoot_num, shoot_time, effect_prepare, effect_self, audio_shoot,
                  name)
};

/// Several shots at once, in a fan.
struct CfgSkillMultiShoot : Table<CfgSkillMultiShoot> {
    /// The arrows that a fight can have in the air at once, all foxes together.
    static constexpr int kArrowsInFlight = 50;

    float prepare_time = 0;
    float cool_time = 0;
    // Draws on `kArrowsInFlight`, which all foxes share: with 5 arrows to a fan, ten fans in the
    // air at once make 50 and reach the limit.
    int missile_num = 0;
    int missile_angle = 0;
    float dmg_times = 0;
    std::string motion_prepare;
    std::string motion_shoot;
    std::string missile;
    std::string effect_prepare;
    std::string effect_self;
    std::string audio_shoot;
    std::string name;
    // `kArrowsInFlight` stays out of the list, since it is one constant for the type and not a
    // cell of each row.
    TABLE_COLUMNS(CfgSkillMultiShoot, prepare_time, cool_time, missile_num, missile_angle, dmg_times, motion_prepare,
                  motion_shoot, missile, effect_prepare, effect_self, audio_shoot, name)
};

/// A bomb thrown in an arc.
struct CfgSkillThrowBomb : Table<CfgSkillThrowBomb> {
    float cool_time = 0;
    float curve_distance = 0;
    std::string missile;
    // An int, whereas CfgSkillAreaHit and CfgSkillBigPinwheel have a float of this name: a radius
    // of 2.5 assigned here would become 2.
    int dmg_radius = 0;
    float waiting_time = 0;
    float dmg_times = 0;
    std::string motion_shoot;
    std::string effect_self;
    std::string audio_shoot;
    std::string name;
    TABLE_COLUMNS(CfgSkillThrowBomb, cool_time, curve_distance, missile, dmg_radius, waiting_time, dmg_times,
                  motion_shoot, effect_self, audio_shoot, name)
};

/// A projectile.
struct CfgMissile : Table<CfgMissile> {
    float speed = 0;
    std::string effect_fly;
    std::string effect_vanish;
    std::string audio_vanish;
    std::string name;
    TABLE_COLUMNS(CfgMissile, speed, effect_fly, effect_vanish, audio_vanish, name)
};
