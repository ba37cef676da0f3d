#pragma once

#include <array>
#include <span>

#include "combat/army/ArmyItem.h"
#include "config/tables/LevelTables.h"
#include "core/pools/UnitPool.h"

class LevelManger;

/// Brings single monsters into the fight: a body from the pool of its model, a spawn point, and an HP bar.
class MonsterSpawner {
public:
    explicit MonsterSpawner(LevelManger& director) : director(director) {}

    /// Loads the templates of a level's monsters ahead of time, if there is such a level.
    static void AddMonsterToPool(int chapter, int level);
    /// How far from its spawn point a monster of a level's range is born at most, on x and on z: a range of fewer than
    /// two values scatters none.
    static std::array<int, 2> scatterOf(std::span<const int> range);

    /// `type` picks the spawn points and marks a boss. Skips a monster for which no body or no bar is left.
    void spawn(ArmyItem::Rank type, int monsterId);
    void takeBarBack(ArmyItem& monster);

private:
    engine::Node* GetMonsterByPool(int monsterId) const;
    engine::Vec3 GetMonsterBirthPos(ArmyItem::Rank monsterType) const;
    engine::Node* GetArmyHpTsf();
    void LoadOneArmy(engine::Node& armyTsf, engine::Node& bar, int monsterId, bool isBoss);

    LevelManger& director;
    UnitPool hpTsfPool{CfgMonsterPool::kHpBars};
};
