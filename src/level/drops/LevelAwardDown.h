#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

struct CfgEquipments;
struct CfgLevelReward;

enum class Drops { equip, coin, scroll, book };

/// Strengthen scrolls by kind, in the order in which the kinds first came.
class ScrollList {
public:
    struct Entry {
        int itemId;
        std::string icon;
        int count;
    };

    /// An id that CfgItems lacks is left out.
    void add(int itemId, int count);
    const std::vector<Entry>& entries() const { return kinds; }
    int total() const;

private:
    std::vector<Entry> kinds;
};

/// What one monster leaves behind.
struct KillLoot {
    const CfgEquipments* equip = nullptr;
    int coins = 0;
    ScrollList scrolls;
    int books = 0;
};

/// Rolls the drops of each kill and keeps the run's totals, which only the settlement grants.
class LevelAwardDown : public Singleton<LevelAwardDown> {
public:
    /// Starts a run with nothing.
    void InitAward();

    /// Rolls every kind of drop for one kill. `index` is 0 for an ordinary monster, 1 for an elite, 2 for a boss.
    KillLoot EnemyDrop(int chapter, int index);
    /// In whole percent; 0 where the table has none.
    static int Chance(Drops kind, int index, int chapter);

    std::vector<const CfgEquipments*> equipDatas;  ///< In drop order.
    ScrollList scrolllist;
    int moneycount = 0, bookcount = 0;

private:
    static constexpr int kNotRead = -1;

    const CfgEquipments* RandomEquipDrop(const CfgLevelReward& row, int index);
    int MoneyDrop(const CfgLevelReward& row, int index);
    ScrollList ScrollDrop(const CfgLevelReward& row, int index);
    int BookDrop(const CfgLevelReward& row, int index);

    int equipmaxdrop = kNotRead;  ///< Pieces that may still drop in this run.
};
