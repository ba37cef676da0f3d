#pragma once

#include "config/Table.h"

/// A character's stars: the growth and the price in fragments of each.
struct CfgStarUp : Table<CfgStarUp> {
    int role_id = 0;
    std::vector<float> star;
    std::vector<int> piece;
    int piece_id = 0;
    TABLE_COLUMNS(CfgStarUp, role_id, star, piece, piece_id)
};

/// The `effect_type` of CfgTalent.
enum class TalentKind {
    Attack = 1,
    Life,
    Crit,
    IdleReward,
    CloseCombatHarm,
    RemoteHarm,
    UltimateCharge,
    StrengthenDiscount,
    StartSkill,
    Last = StartSkill,
};

/// A talent of the storey `tier`, with its value at each level.
struct CfgTalent : Table<CfgTalent> {
    /// The levels that a talent can have: one column each, `lv_1` to `lv_20`.
    static constexpr int kLevels = 20;

    std::string name;
    int tier = 0;
    std::string icon;
    int effect_type = 0;
    int max_level = 0;
    float lv_1 = 0, lv_2 = 0, lv_3 = 0, lv_4 = 0, lv_5 = 0, lv_6 = 0, lv_7 = 0, lv_8 = 0, lv_9 = 0, lv_10 = 0;
    float lv_11 = 0, lv_12 = 0, lv_13 = 0, lv_14 = 0, lv_15 = 0, lv_16 = 0, lv_17 = 0, lv_18 = 0, lv_19 = 0, lv_20 = 0;
    TABLE_COLUMNS(CfgTalent, name, tier, icon, effect_type, max_level, lv_1, lv_2, lv_3, lv_4, lv_5, lv_6, lv_7, lv_8,
                  lv_9, lv_10, lv_11, lv_12, lv_13, lv_14, lv_15, lv_16, lv_17, lv_18, lv_19, lv_20)

    /// The value at a level from 1 to 20; 0 at any other.
    float valueAt(int level) const {
        const float values[] = {lv_1,  lv_2,  lv_3,  lv_4,  lv_5,  lv_6,  lv_7,  lv_8,  lv_9,  lv_10,
                                lv_11, lv_12, lv_13, lv_14, lv_15, lv_16, lv_17, lv_18, lv_19, lv_20};
        static_assert(sizeof(values) / sizeof(float) == kLevels);
        return level >= 1 && level <= kLevels ? values[level - 1] : 0;
    }
};

/// The price in books of one talent upgrade.
struct CfgTalentUpgrade : Table<CfgTalentUpgrade> {
    int tier = 0;
    int consume = 0;
    int levelid = 0;
    TABLE_COLUMNS(CfgTalentUpgrade, tier, consume, levelid)
};
