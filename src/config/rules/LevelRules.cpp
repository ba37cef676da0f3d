// The campaign's tables: levels and map nodes are in order, and every wave can be spawned in full.

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "config/NamedRows.h"
#include "config/Saturated.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/LevelTables.h"

namespace {

// Marks an absent group, both as a count and as an id in a list, so it must be tested before an id
// is looked up.
constexpr int kNone = CfgMonsterPool::kNone;
constexpr int kBossType = 4;
/// The most monsters of each model that can be there.
using Census = std::map<std::string, int>;

// Adds the whole count to each model in the group, since any one of them might make up all of it.
// A group of 5 from models A and B adds 5 to both.
void addGroup(Census& census, const std::vector<int>& ids, int count) {
    if (count == kNone || ids.front() == kNone)
        return;
    // A set, so that two monster rows with the same model add the group's count once and not
    // twice.
    std::set<std::string> models;
    for (const int id : ids)
        models.insert(CfgMonsters::byId(id).model);
    for (const std::string& model : models)
        census[model] = Saturated::sum(census[model], count);  // a count may be as large as an int
}

// The last entry of the common and elite count lists is taken as the most that can come; the boss
// count is a single number.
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
    return CfgMonsterPool::byId(id).isBossWave();
}

void checkWave(FaultReport& report, const CfgMonsterPool& wave) {
    // The test for kNone comes first, so that the marker is not looked up as a monster.
    const auto isBoss = [](int id) { return id != kNone && CfgMonsters::byId(id).unit_type == kBossType; };
    // A boss count of 0 is refused: a wave without a boss must say -1, and a wave with one must
    // list nothing but bosses.
    report.require(wave.num_boss == kNone || (wave.num_boss > 0 && std::ranges::all_of(wave.monster_boss, isBoss)),
                   placeOf(wave), "num_boss is -1, or counts monsters of unit_type {}", kBossType);
    // The wave's own id is passed as a list of one. The census stays empty when all three groups
    // are absent.
    report.require(!censusOf({&wave.id, 1}).empty(), placeOf(wave), "the wave has no monsters");
}

/// One blow can fell a whole wave, whose bodies are still there when the next one comes.
void checkOverlaps(FaultReport& report, const CfgLevel& level) {
    const std::span<const int> waves = level.monster_list;
    for (size_t first = 0; first < waves.size(); ++first) {
        // The count starts from the stragglers, so their HP bars are set aside before a monster of
        // these waves is added.
        int total = CfgMonsterPool::kStragglers;
        // The window is a wave and its successor, cut to one at the end: three waves give 1 and 2,
        // 2 and 3, then 3 alone.
        for (const auto& [model, count] : censusOf(waves.subspan(first, std::min<size_t>(2, waves.size() - first)))) {
            report.require(count <= CfgMonsterPool::kBodiesPerModel, placeOf(level),
                           "wave {} and the next can hold {} of {}, over {}", waves[first], count, model,
                           CfgMonsterPool::kBodiesPerModel);
            // As a mixed group counts in full for each of its models, this total is an upper
            // estimate: 5 monsters of two models add 10.
            total = Saturated::sum(total, count);
        }
        report.require(total <= CfgMonsterPool::kHpBars, placeOf(level), "wave {} and the next need over {} HP bars",
                       waves[first], CfgMonsterPool::kHpBars);
    }
}

void checkLevel(FaultReport& report, const CfgLevel& level) {
    // Counted wide: an id or a number at the int's limit has none beyond it.
    const CfgLevel* before = level.id > Saturated::kLeast ? CfgLevel::find(level.id - 1) : nullptr;
    // With no level before, the last chapter is 0, so the first level must be level 1 of chapter
    // 1.
    const std::int64_t lastChapter = before ? before->chapter_id : 0;
    // After level 10 of chapter 1, a row passes as level 1 of chapter 2 or as level 11 of chapter
    // 1, and as nothing else.
    const bool opens = level.level_id == 1 && level.chapter_id == lastChapter + 1;
    const bool follows =
        before && before->chapter_id == level.chapter_id && std::int64_t(before->level_id) + 1 == level.level_id;
    report.require(opens || follows, placeOf(level), "chapters, and the levels of each, count up from 1");
    if (level.hasEscorts())
        report.require(std::ranges::none_of(level.boss_adjoint, isBossWave), placeOf(level),
                       "reinforcements that bring a boss never end");
}

/// A run's waves grow up to a boss, and its monsters to the chapter.
void checkLevelCourse(FaultReport& report, const CfgLevel& level) {
    const CfgLevel* after = level.id < Saturated::kMost ? CfgLevel::find(level.id + 1) : nullptr;
    const std::vector<int>& waves = level.monster_list;
    // Every wave but the last is tested. This and the call of back() below take the list to hold
    // at least one wave.
    report.require(std::none_of(waves.begin(), waves.end() - 1, isBossWave), placeOf(level), "a boss wave comes last");
    // The last level of the table has none after it and so closes its chapter too.
    if (!after || after->chapter_id != level.chapter_id)
        report.require(isBossWave(waves.back()), placeOf(level), "a chapter closes with a boss");
    checkOverlaps(report, level);
}

void checkMapNode(FaultReport& report, const CfgLevelInfo& node) {
    const CfgLevelInfo* before = CfgLevelInfo::find(node.id - 1);
    report.require(!before || before->chapter_id <= node.chapter_id, placeOf(node), "rows are sorted by chapter");
    // The node's number is its distance from the first row of its chapter: if that row has id 11,
    // id 13 is Lv3. The search finds at least the node itself, so it does not give null. The
    // number is right only while ids have no gap and chapters are not mixed, which is why the
    // order is checked above.
    const int number = node.id - CfgLevelInfo::find(&CfgLevelInfo::chapter_id, node.chapter_id)->id + 1;
    report.require(node.node_name == fmt::format("Lv{}", number), placeOf(node), "this is node Lv{}", number);
}

/// Each row on its own, so that one that names what is not there leaves the others to be told.
template <class Row>
void checkRows(FaultReport& report, void (*check)(FaultReport&, const Row&)) {
    // What a row throws is caught here and told at that row, so the judge around this loop does
    // not see it as a failure.
    for (const Row& row : Row::rows())
        report.attempt(placeOf(row), [&] { check(report, row); });
}

/// The monster rows that come in a run of the level, its escorts' included: a group that counts none brings none.
std::set<int> castOf(const CfgLevel& level) {
    std::set<int> cast;
    const auto add = [&](const std::vector<int>& ids, int count) {
        // Ids are taken up to the first kNone, or all of them if there is none: 5, 7, -1 adds 5
        // and 7.
        if (count != kNone)
            cast.insert(ids.begin(), std::ranges::find(ids, kNone));
    };
    for (const int id : level.wavesOfARun()) {
        const CfgMonsterPool& wave = CfgMonsterPool::byId(id);
        add(wave.monster_commom, wave.num_common.back());
        add(wave.monster_elite, wave.num_elite.back());
        add(wave.monster_boss, wave.num_boss);
    }
    return cast;
}

void checkCast(FaultReport& report) {
    Census campaign;
    std::set<int> cast;
    for (const CfgLevel& level : CfgLevel::rows())
        report.attempt(placeOf(level), [&] {
            // Merging keeps the count that is already there, so the counts mean nothing in this
            // map; only the presence of a model is asked below.
            campaign.merge(censusOf(level.monster_list));
            cast.merge(castOf(level));
        });
    // The second question is asked only if the first holds, so a monster gets one fault at most:
    // its model is absent, or just its own row is.
    for (const CfgMonsters& monster : CfgMonsters::rows())
        if (report.require(campaign.contains(monster.model), placeOf(monster), "no level has a {}", monster.model))
            report.require(cast.contains(monster.id), placeOf(monster),
                           "no wave of a level has this {}, though others of its model come", monster.model);

    const CfgLevel& first = CfgLevel::byId(NamedRows::kFirstLevel);
    // An attempt of its own places what is thrown here at the first level's row, not at the whole
    // table.
    report.attempt(placeOf(first), [&] {
        report.require(censusOf(first.monster_list).contains("houzi_zhadan"), placeOf(first),
                       "the tutorial waits for a bomb monkey's throw");
    });
}

}  // namespace

// Each lambda fits checkRows to the shape that judge calls; the row type follows from the check
// that is passed.
void checkLevelRules(FaultReport& report) {
    report.judge(placeOf<CfgMonsterPool>(), [](FaultReport& found) { checkRows(found, checkWave); });
    report.judge(placeOf<CfgLevel>(), [](FaultReport& found) { checkRows(found, checkLevel); });
    report.judge(placeOf<CfgLevelInfo>(), [](FaultReport& found) { checkRows(found, checkMapNode); });
}

// Two judgements on one table, so that checkCast, which also reads the monsters, can be kept quiet
// for a fault there without losing what checkLevelCourse finds.
void checkLevelDesign(FaultReport& report) {
    report.judge(placeOf<CfgLevel>(), [](FaultReport& found) { checkRows(found, checkLevelCourse); });
    report.judge(placeOf<CfgLevel>(), checkCast);
}
