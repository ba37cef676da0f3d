#pragma once

#include <deque>

#include "level/director/MonsterSpawner.h"

struct CfgLevel;
struct CfgMonsterPool;

/// When a level's monsters come. Every kill that leaves two or fewer starts the next wave, a boss is announced first,
/// and while he lives the boss flow keeps sending his escorts.
class Waves {
public:
    explicit Waves(LevelManger& director) : director(director), spawner(director) {}

    /// Takes the level's waves; none starts yet.
    void load(const CfgLevel& level);
    /// Starts the next wave or, if none is left, the level's end.
    void SpawnNextWaveMonsters();
    /// Starts the wave that the ultimate has held back, if any.
    void ResumeNextWave();
    /// A killed monster has left the director's list.
    void onMonsterRemoved(ArmyItem& monster);
    /// Every physics step.
    void UpdateBossFlowTm();
    /// The level is cleared.
    void finish();

    /// Whether the next wave brings a boss.
    bool IsWaveHasBoss() const;
    bool isLevelHasBoss() const { return hasMetBoss; }
    /// The HUD's figure. It includes bosses that are only announced, and monsters for which there was no room.
    int curLiveMonsCt() const { return liveCount; }

    /// One monster, outside any wave.
    void CurWaveMonsterSpawns(ArmyItem::Rank type, int monsterId);

private:
    void announce(const CfgMonsterPool& wave);
    void startWave(const CfgMonsterPool& wave, bool areBossesCounted);
    void spawnGroup(const CfgMonsterPool& group, bool areBossesCounted);
    void spawnSome(ArmyItem::Rank type, std::span<const int> monsterIds, int count);
    void callNextWave();
    void BossDieDeal();
    void UpdateCurWaveCount() const;
    void JudgeStartBossFlow();
    void SpawnBossFlowMons();

    LevelManger& director;
    MonsterSpawner spawner;

    std::deque<int> curLvMonsterWaveList;
    int liveCount = 0, curLiveBossCt = 0;
    bool hasMetBoss = false;
    bool isAnnouncing = false;  ///< A boss's label is flying, and his wave has not spawned.
    bool isWaitNextWave = false;

    bool isBossFlow = false;
    std::span<const int> bossFlowMonsArr;  ///< The escort groups still to come; the last one repeats.
    float bossflowAccTm = 0;
};
