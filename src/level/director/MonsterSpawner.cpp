/*
 * Turns a monster id into a living monster on the field. The id leads to a config row, the row to
 * a model, and the model to a pool that hands out the body; a spawn point and an HP bar follow,
 * and the finished monster joins the director's list. Pools can be prepared ahead of the level,
 * and otherwise come into being at the first spawn. Bars have a pool of their own and return to it
 * through takeBarBack.
 */
#include "level/director/MonsterSpawner.h"

#include "combat/effects/GroundEffManage.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/LevelTables.h"
#include "core/ResManager.h"
#include "core/log/Debugger.h"
#include "core/pools/PoolManager.h"
#include "engine/base/Random.h"
#include "level/LevelManger.h"
#include "level/MapMgr.h"
#include "level/hud/FightPanel_UICtrl.h"

using namespace engine;
using GameDevTools::Pool;
using Rank = ArmyItem::Rank;

namespace {

constexpr float kTrimSeconds = 1;
constexpr float kBirthStunSeconds = 0.5f;

/// Null if the row or its template is missing. `kept` idle bodies survive the trim, if the pool is new.
std::shared_ptr<Pool> poolOf(int monsterId, int kept) {
    const CfgMonsters* row = CfgMonsters::find(monsterId);
    const Template* model = row ? ResManager::LoadCharactorPfb(row->model) : nullptr;
    return model ? GameDevTools::PoolManager::GetPoolSafe(model, CfgMonsterPool::kBodiesPerModel, kept, kTrimSeconds)
                 : nullptr;
}

void preparePools(std::span<const int> monsterIds, std::span<const int> count) {
    // The first count is also the least one, so a column of 3 to 5 keeps 3 idle bodies. A column
    // without a count prepares nothing.
    if (CfgMonsterPool::hasAny(count))
        for (const int monsterId : monsterIds)
            poolOf(monsterId, count.front());
}

const char* nameOf(Rank type) {
    return type == Rank::Boss ? "Boss" : type == Rank::Elite ? "精英" : "普通";
}

/// Nothing for the models that stay as they were.
std::optional<float> yawAtBirth(std::string_view model) {
    // Has to be tested before the shorter prefix "houzi_", which would match these models too and
    // leave them unturned.
    if (model.starts_with("houzi_zhadan"))
        return -90;
    if (model.starts_with("houzi_") || model == "xiong_dao")
        return std::nullopt;
    return 180;
}

Vec3 jitter(std::span<const int> range) {
    const auto [x, z] = MonsterSpawner::scatterOf(range);
    const int dx = randomRange(-x, x);
    return {dx, 0, randomRange(-z, z)};
}

}  // namespace

std::array<int, 2> MonsterSpawner::scatterOf(std::span<const int> range) {
    return range.size() < 2 ? std::array{0, 0} : std::array{range[0], range[1]};
}

void MonsterSpawner::AddMonsterToPool(int chapter, int level) {
    const CfgLevel* row = CfgLevel::of(chapter, level);
    if (!row)
        return;
    for (const int waveId : row->monster_list) {
        const CfgMonsterPool& wave = CfgMonsterPool::byId(waveId);
        preparePools(wave.monster_commom, wave.num_common);
        preparePools(wave.monster_elite, wave.num_elite);
        // The boss count is a single number, passed as a span of one to fit the other two columns.
        preparePools(wave.monster_boss, {&wave.num_boss, 1});
    }
}

void MonsterSpawner::spawn(Rank type, int monsterId) {
    Node* body = GetMonsterByPool(monsterId);
    // A bar is taken only once there is a body, so a missing body uses up no bar. If the bar is
    // what is missing, the body is hidden again and the monster never enters the director's list.
    Node* bar = body ? GetArmyHpTsf() : nullptr;
    if (!bar) {
        Debugger::Log("生产{}怪物，对象为null,monsterId：{}", nameOf(type), monsterId);
        if (body)
            body->hide();
        return;
    }
    body->setPosition(GetMonsterBirthPos(type));
    // Reads the model from the body's name, which GetMonsterByPool has just set. Without a yaw the
    // body keeps the rotation it came with.
    if (const auto yaw = yawAtBirth(body->name))
        body->setRotation(fromYaw(*yaw));
    // A body from the pool may last have stood elsewhere; this keeps it from being drawn gliding
    // over to its spawn point.
    body->skipInterpolation();
    LoadOneArmy(*body, *bar, monsterId, type == Rank::Boss);
}

Node* MonsterSpawner::GetMonsterByPool(int monsterId) const {
    // Keeps no idle bodies, which matters only if AddMonsterToPool has not already made this
    // model's pool.
    const std::shared_ptr<Pool> pool = poolOf(monsterId, 0);
    Node* body = pool ? pool->Get(&director.node()) : nullptr;
    if (body)
        body->name = CfgMonsters::byId(monsterId).model;
    return body;
}

Vec3 MonsterSpawner::GetMonsterBirthPos(Rank monsterType) const {
    const MapMgr& map = *MapMgr::instance;
    // A random point of the list plus the scatter, or the origin if the level has no points of
    // that kind. A boss passes an empty range and so stands exactly on his point.
    const auto around = [](const MapMgr::Nodes& points, std::span<const int> range) {
        if (points.empty())
            return kZero;
        const Vec3 point = points[size_t(randomRange(0, int(points.size())))]->position();
        return point + jitter(range);
    };
    switch (monsterType) {
        case Rank::Normal: return around(map.curLvMonsterNodeList, director.curCfgLevel().monster_range);
        case Rank::Elite: return around(map.curLvMonsterEliteNodeList, director.curCfgLevel().monster_elite_range);
        case Rank::Boss: return around(map.curLvBossNodeList, {});
    }
    return kZero;
}

Node* MonsterSpawner::GetArmyHpTsf() {
    Node* bar = hpTsfPool.GetOneGameObject("LiveHpBar", LoadType::UI);
    if (bar) {
        bar->setParent(FightPanel_UICtrl::instance->hpParentTsf.get(), Keep::Local);
        HpViewHelp::SetNorHpBarVis(*bar, true);
    }
    return bar;
}

void MonsterSpawner::LoadOneArmy(Node& armyTsf, Node& bar, int monsterId, bool isBoss) {
    ArmyItem& monster = armyTsf.require<ArmyItem>();
    monster.Init(monsterId);
    // The rank comes from the monster's id, not from the type that spawn was given; that type
    // decides only the spawn points and isBoss. Waves goes by liveType when a monster dies.
    monster.liveType = ArmyItem::GetMonsterType(monsterId);
    monster.isBoss = isBoss;
    director.addHpView(monster.InitHpUI(bar, true));
    GroundEffManage::Instance().PlayGroundEff("msBornEff", armyTsf.position());
    monster.SetParalyState(kBirthStunSeconds);
    director.armyItems.emplace_back(monster);
    Debugger::Log("armyTsfs load..{}", director.armyItems.size());
}

void MonsterSpawner::takeBarBack(ArmyItem& monster) {
    // Fetched before ReleaseHpUI, so that the bar can still be reached once the monster has let go
    // of it.
    Node& bar = *Ref(monster.GetHpItem());
    monster.ReleaseHpUI();
    bar.hide();
    hpTsfPool.GiveBackGameObject(bar);
}
