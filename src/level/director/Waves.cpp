/*
 * Feeds a level's queue of waves to the spawner and keeps the count of monsters that the HUD
 * shows. A kill that leaves few monsters asks for the next wave, which starts at once, after a
 * boss's label, or after the ultimate. An empty queue passes control to the director for the
 * level's end. Beside the queue, a timer sends escort groups while the boss flow is on.
 */
#include "level/director/Waves.h"

#include "combat/hero/TufkaItem.h"
#include "config/tables/LevelTables.h"
#include "engine/base/Random.h"
#include "level/LevelManger.h"
#include "level/hud/FightPanel_UICtrl.h"

using namespace engine;
using Rank = ArmyItem::Rank;

namespace {

/// A count column holds one exact number, or the least and the most.
int rollCount(std::span<const int> column) {
    if (!CfgMonsterPool::hasAny(column))
        return 0;
    // The upper bound of randomRange is exclusive, so 3 and 5 give 3, 4 or 5.
    return column.size() == 1 ? column[0] : randomRange(column[0], column[1] + 1);
}

}  // namespace

void Waves::load(const CfgLevel& level) {
    curLvMonsterWaveList.assign(level.monster_list.begin(), level.monster_list.end());
    hasMetBoss = false;
    curLiveBossCt = 0;
}

bool Waves::IsWaveHasBoss() const {
    return !curLvMonsterWaveList.empty() && CfgMonsterPool::byId(curLvMonsterWaveList.front()).isBossWave();
}

void Waves::SpawnNextWaveMonsters() {
    // While a label is flying, an empty queue must not end the level before the boss has appeared,
    // and a second boss must not be announced. An ordinary wave may still come.
    if (isAnnouncing && (curLvMonsterWaveList.empty() || IsWaveHasBoss()))
        return;
    if (curLvMonsterWaveList.empty()) {
        director.FinalWaveStart();
        return;
    }
    const CfgMonsterPool& wave = CfgMonsterPool::byId(curLvMonsterWaveList.front());
    // Taken off before the wave starts, because startWave can call this method again and would
    // otherwise repeat the same wave.
    curLvMonsterWaveList.pop_front();
    wave.isBossWave() ? announce(wave) : startWave(wave, false);
}

void Waves::announce(const CfgMonsterPool& wave) {
    director.tkItem->RecoverPreBossHp();
    JudgeStartBossFlow();
    // JudgeStartBossFlow has to run first, as it may turn the flow on. Without escorts the bosses
    // enter the count now; with them, only when they spawn.
    const bool countsAtOnce = !isBossFlow;
    if (countsAtOnce)
        liveCount += wave.num_boss;
    UpdateCurWaveCount();

    isAnnouncing = true;
    // The wave is held by reference until the label is done, so its config row has to stay in
    // place that long.
    FightPanel_UICtrl::instance->FlyBossComeLabel([this, &wave, countsAtOnce] {
        isAnnouncing = false;
        startWave(wave, countsAtOnce);
    });
}

void Waves::startWave(const CfgMonsterPool& wave, bool areBossesCounted) {
    constexpr int kFirstTutorialStage = 1;
    spawnGroup(wave, areBossesCounted);
    if (director.curChapter == 1 && director.curLevel == 1)
        director.ShowNovGuide(kFirstTutorialStage);
    if (director.armyItems.empty())
        SpawnNextWaveMonsters();  // there is nobody whose death would call it
}

void Waves::spawnGroup(const CfgMonsterPool& group, bool areBossesCounted) {
    const int normals = rollCount(group.num_common);
    spawnSome(Rank::Normal, group.monster_commom, normals);
    const int elites = rollCount(group.num_elite);
    spawnSome(Rank::Elite, group.monster_elite, elites);
    liveCount += normals + elites;

    if (group.isBossWave()) {
        spawnSome(Rank::Boss, group.monster_boss, group.num_boss);
        curLiveBossCt += group.num_boss;
        // Two bosses counted at their announcement add 0 here, otherwise 2; curLiveBossCt grows by
        // 2 either way.
        liveCount += areBossesCounted ? 0 : group.num_boss;
        hasMetBoss = true;
    }
    UpdateCurWaveCount();
}

void Waves::spawnSome(Rank type, std::span<const int> monsterIds, int count) {
    if (!CfgMonsterPool::hasAny(monsterIds))
        return;
    // Each monster draws its id anew, so one id can come up several times.
    for (int i = 0; i < count; ++i)
        CurWaveMonsterSpawns(type, monsterIds[size_t(randomRange(0, int(monsterIds.size())))]);
}

void Waves::CurWaveMonsterSpawns(Rank type, int monsterId) {
    spawner.spawn(type, monsterId);
}

void Waves::onMonsterRemoved(ArmyItem& monster) {
    spawner.takeBarBack(monster);
    --liveCount;
    if (monster.liveType == Rank::Boss)
        BossDieDeal();
    UpdateCurWaveCount();
    // Goes by the list, not by liveCount, which also holds bosses still to spawn and would delay
    // the wave.
    if (director.armyItems.size() <= size_t(CfgMonsterPool::kStragglers))
        callNextWave();
}

void Waves::callNextWave() {
    // A flag and not a counter: however many kills ask during the ultimate, ResumeNextWave starts
    // one wave.
    if (director.IsPlayerCriing())
        isWaitNextWave = true;
    else
        SpawnNextWaveMonsters();
}

void Waves::ResumeNextWave() {
    if (std::exchange(isWaitNextWave, false))
        SpawnNextWaveMonsters();
}

// The last boss takes his followers with him.
void Waves::BossDieDeal() {
    // With two bosses alive, the first death leaves 1 and changes nothing; the second leaves 0,
    // stops the escorts and kills the rest.
    if (--curLiveBossCt != 0)
        return;
    isBossFlow = false;
    for (ArmyItem* monster : director.monsters())
        if (monster->liveType != Rank::Boss)
            monster->KillSelf();
}

void Waves::finish() {
    isBossFlow = false;
    liveCount = 0;
    UpdateCurWaveCount();
}

void Waves::UpdateCurWaveCount() const {
    FightPanel_UICtrl::instance->SetEnemynumText(liveCount);
}

void Waves::JudgeStartBossFlow() {
    if (!director.curCfgLevel().hasEscorts())
        return;
    isBossFlow = true;
    bossFlowMonsArr = director.curCfgLevel().boss_adjoint;
    // The clock starts with the announcement, so the first escorts come one full interval after
    // it, not after the boss's spawn.
    bossflowAccTm = 0;
}

void Waves::UpdateBossFlowTm() {
    if (!isBossFlow || (bossflowAccTm += deltaTime()) < LevelManger::GetCommonCfgVal(CommonId::BossFlowSeconds))
        return;
    bossflowAccTm = 0;
    SpawnBossFlowMons();
}

void Waves::SpawnBossFlowMons() {
    // Groups A, B, C come as A, B, C, C and so on, since the last one is never cut off. The flow
    // starts only if hasEscorts() holds, so there is a first group.
    spawnGroup(CfgMonsterPool::byId(bossFlowMonsArr.front()), false);
    if (bossFlowMonsArr.size() > 1)
        bossFlowMonsArr = bossFlowMonsArr.subspan(1);
}
