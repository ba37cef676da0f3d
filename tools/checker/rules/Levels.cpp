// The campaign's tables: levels and map nodes are in order, and every wave can be spawned in full.

#include <map>

#include "checker/Topics.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/LevelTables.h"
#include "engine/content/Resources.h"

namespace checker {
namespace {

constexpr int kNone = -1;
constexpr int kBossType = 4;
constexpr int kPoolOfOneModel = 10;
constexpr int kHpBars = 50;
/// A wave comes while this many of those before it still fight.
constexpr int kStragglers = 2;

/// The most monsters of each model that can be there.
using Census = std::map<std::string, int>;

void addGroup(Census& census, const std::vector<int>& ids, int count) {
    if (count == kNone || ids.front() == kNone)
        return;
    std::set<std::string> models;
    for (const int id : ids)
        models.insert(CfgMonsters::byId(id).model);
    for (const std::string& model : models)
        census[model] += count;
}

Census censusOf(std::span<const int> waves) {
    Census census;
    for (const int id : waves) {
        const CfgMonsterPool& wave = CfgMonsterPool::byId(id);
        addGroup(census, wave.monster_commom, wave.num_common.back());
        addGroup(census, wave.monster_elite, wave.num_elite.back());
        addGroup(census, wave.monster_boss, wave.num_boss);
    }
    return census;
}

bool isBossWave(int id) {
    return CfgMonsterPool::byId(id).num_boss != kNone;
}

void checkWave(Report& report, const CfgMonsterPool& wave) {
    const auto isBoss = [](int id) { return id != kNone && CfgMonsters::byId(id).unit_type == kBossType; };
    report.require(wave.num_boss == kNone || (wave.num_boss > 0 && std::ranges::all_of(wave.monster_boss, isBoss)),
                   placeOf(wave), "num_boss is -1, or counts monsters of unit_type {}", kBossType);
    report.require(!censusOf({&wave.id, 1}).empty(), placeOf(wave), "the wave has no monsters");
}

/// One blow can fell a whole wave, whose bodies are still there when the next one comes.
void checkOverlaps(Report& report, const CfgLevel& level) {
    const std::span<const int> waves = level.monster_list;
    for (size_t first = 0; first < waves.size(); ++first) {
        int total = kStragglers;
        for (const auto& [model, count] : censusOf(waves.subspan(first, std::min<size_t>(2, waves.size() - first)))) {
            report.require(count <= kPoolOfOneModel, placeOf(level), "wave {} and the next can hold {} of {}, over {}",
                           waves[first], count, model, kPoolOfOneModel);
            total += count;
        }
        report.require(total <= kHpBars, placeOf(level), "wave {} and the next need over {} HP bars", waves[first],
                       kHpBars);
    }
}

void checkLevel(Report& report, const CfgLevel& level) {
    const CfgLevel* before = CfgLevel::find(level.id - 1);
    const CfgLevel* after = CfgLevel::find(level.id + 1);
    const bool opens = level.level_id == 1 && level.chapter_id == (before ? before->chapter_id : 0) + 1;
    const bool follows = before && before->chapter_id == level.chapter_id && before->level_id + 1 == level.level_id;
    report.require(opens || follows, placeOf(level), "chapters, and the levels of each, count up from 1");
    report.require(level.life_up > 0 && level.att_up > 0, placeOf(level), "life_up and att_up are above 0");

    const std::vector<int>& waves = level.monster_list;
    report.require(std::none_of(waves.begin(), waves.end() - 1, isBossWave), placeOf(level), "a boss wave comes last");
    if (!after || after->chapter_id != level.chapter_id)
        report.require(isBossWave(waves.back()), placeOf(level), "a chapter closes with a boss");
    if (level.boss_adjoint != std::vector{0})
        report.require(std::ranges::none_of(level.boss_adjoint, isBossWave), placeOf(level),
                       "reinforcements that bring a boss never end");
    checkOverlaps(report, level);
}

template <class Row>
void checkRows(Report& report, void (*check)(Report&, const Row&)) {
    for (int id = 1; const Row& row : Row::rows()) {
        report.require(row.id == id++, placeOf(row), "ids count up from 1");
        report.attempt(placeOf(row), [&] { check(report, row); });
    }
}

void checkMapNode(Report& report, const CfgLevelInfo& node) {
    const CfgLevelInfo* before = CfgLevelInfo::find(node.id - 1);
    report.require(!before || before->chapter_id <= node.chapter_id, placeOf(node), "rows are sorted by chapter");
    const int number = node.id - CfgLevelInfo::find(&CfgLevelInfo::chapter_id, node.chapter_id)->id + 1;
    report.require(node.node_name == fmt::format("Lv{}", number), placeOf(node), "this is node Lv{}", number);
    const std::string piece = "Prefabs/Map/YuZhiTi/" + node.prefabs;
    report.require(engine::Resources::get().find(piece, ".json").has_value(), placeOf(node), "there is no {}", piece);
}

void checkCast(Report& report) {
    Census campaign;
    for (const CfgLevel& level : CfgLevel::rows())
        campaign.merge(censusOf(level.monster_list));
    for (const CfgMonsters& monster : CfgMonsters::rows())
        report.require(campaign.contains(monster.model), placeOf(monster), "no level has a {}", monster.model);

    const CfgLevel& first = CfgLevel::byId(1);
    report.require(censusOf(first.monster_list).contains("houzi_zhadan"), placeOf(first),
                   "the tutorial waits for a bomb monkey's throw");
}

}  // namespace

void checkLevels(Report& report) {
    checkRows(report, checkWave);
    checkRows(report, checkLevel);
    checkRows(report, checkMapNode);
    checkCast(report);
}

}  // namespace checker
