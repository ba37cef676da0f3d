#pragma once

#include <set>
#include <span>

#include "config/Table.h"

/// One level of a chapter; `monster_list` holds its waves, as CfgMonsterPool ids.
struct CfgLevel : Table<CfgLevel> {
    int chapter_id = 0;
    int level_id = 0;
    std::string name;
    std::string map_node;
    std::string chapter_icon;
    std::vector<int> monster_range;
    std::vector<int> monster_elite_range;
    std::vector<int> monster_list;
    std::vector<int> boss_adjoint;
    float life_up = 0;
    float att_up = 0;
    TABLE_COLUMNS(CfgLevel, chapter_id, level_id, name, map_node, chapter_icon, monster_range, monster_elite_range,
                  monster_list, boss_adjoint, life_up, att_up)

    /// A first group of 0 in `boss_adjoint` means that the boss comes without escorts.
    static constexpr int kNoEscorts = 0;
    bool hasEscorts() const { return !boss_adjoint.empty() && boss_adjoint.front() != kNoEscorts; }
    /// The waves that come in a run of the level: its own, then the boss's escorts.
    std::vector<int> wavesOfARun() const {
        std::vector<int> waves = monster_list;
        if (hasEscorts())
            waves.insert(waves.end(), boss_adjoint.begin(), boss_adjoint.end());
        return waves;
    }

    /// The number of the chapter's icon and look, as "zj3" has 3, from 1 to `most`. Refuses the row otherwise.
    int iconNumber(int most) const {
        constexpr std::size_t kIconPrefix = 2;
        return numberAfter("chapter_icon", chapter_icon, kIconPrefix, 1, most,
                           fmt::format("zj and a number from 1 to {}", most));
    }

    /// The row of that level, or null.
    static const CfgLevel* of(int chapter, int level) {
        return findIf([=](const CfgLevel& row) { return row.chapter_id == chapter && row.level_id == level; });
    }

    /// The chapters that the campaign has: those that a level names. A rule walks these, not the numbers up to the
    /// last, which a slip in one cell can make as large as an int.
    static std::set<int> chapters() {
        std::set<int> found;
        for (const CfgLevel& row : rows())
            found.insert(row.chapter_id);
        return found;
    }
};

/// One map piece of a chapter.
struct CfgLevelInfo : Table<CfgLevelInfo> {
    int chapter_id = 0;
    std::string node_name;
    int scene_type = 0;
    std::string prefabs;
    TABLE_COLUMNS(CfgLevelInfo, chapter_id, node_name, scene_type, prefabs)
};

/// What a chapter pays and drops. The lists are indexed by monster kind: ordinary, elite, boss.
struct CfgLevelReward : Table<CfgLevelReward> {
    int chapter_id = 0;
    int coin = 0;
    int scroll = 0;
    int book = 0;
    int equipment_drop = 0;
    int equipment_times = 0;
    std::vector<float> equip_chance;
    std::vector<float> coin_chance;
    std::vector<float> scroll_chance;
    std::vector<float> book_chance;
    std::vector<int> cion_drop;
    std::vector<int> scroll_drop;
    std::vector<int> book_drop;
    TABLE_COLUMNS(CfgLevelReward, chapter_id, coin, scroll, book, equipment_drop, equipment_times, equip_chance,
                  coin_chance, scroll_chance, book_chance, cion_drop, scroll_drop, book_drop)
};

/// One wave: which monsters come, and how many of each.
struct CfgMonsterPool : Table<CfgMonsterPool> {
    std::vector<int> monster_commom;
    std::vector<int> num_common;
    std::vector<int> monster_elite;
    std::vector<int> num_elite;
    std::vector<int> monster_boss;
    int num_boss = 0;
    std::string des;
    TABLE_COLUMNS(CfgMonsterPool, monster_commom, num_common, monster_elite, num_elite, monster_boss, num_boss, des)

    static constexpr int kNone = -1;
    /// A wave comes while this many of those before it still fight.
    static constexpr int kStragglers = 2;
    /// What the director holds at once, which two waves in a row have to fit: bodies of one model, and HP bars.
    static constexpr int kBodiesPerModel = 10, kHpBars = 50;
    /// Whether a column of ids or of counts asks for any monster.
    static bool hasAny(std::span<const int> column) { return !column.empty() && column.front() != kNone; }
    bool isBossWave() const { return num_boss != kNone; }
};

/// One level of a skill that is picked during a run; `type` is its element.
struct CfgAbility : Table<CfgAbility> {
    std::string name;
    int type = 0;
    int group = 0;
    int buff = 0;
    std::string icon;
    std::string text;
    std::string text_detail;
    TABLE_COLUMNS(CfgAbility, name, type, group, buff, icon, text, text_detail)
};

/// The bonuses for owning three and six skills of one element.
struct CfgAbilityComb : Table<CfgAbilityComb> {
    int type = 0;
    int buff_3 = 0;
    int buff_6 = 0;
    std::string text_3;
    std::string text_6;
    TABLE_COLUMNS(CfgAbilityComb, type, buff_3, buff_6, text_3, text_6)
};

/// A skill that the pick may offer.
struct CfgAbilityRandom : Table<CfgAbilityRandom> {
    int skillid = 0;
    std::string str;
    int type = 0;
    int priority = 0;
    TABLE_COLUMNS(CfgAbilityRandom, skillid, str, type, priority)
};
