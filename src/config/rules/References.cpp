// The columns that name rows, one line each at the end of this file, and the few shapes of cell that they take.

#include "config/rules/References.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>

#include <fmt/ranges.h>

#include "config/AllTables.h"
#include "config/Saturated.h"
#include "config/TableText.h"
#include "config/rules/Column.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/EffectBuffTables.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/LevelTables.h"
#include "config/tables/RewardTables.h"
#include "config/tables/SkillTables.h"
#include "config/tables/StatBuffTables.h"
#include "engine/base/Text.h"

namespace {

/// Why an id names nothing, as "which GameConfig/CfgItems.csv does not have". Nothing if it names a row, or if the
/// fault lies with another cell, which its own rule tells.
using Miss = std::optional<std::string>;

/// Where a column's ids are looked for. It is given the row, for a target that another cell of the row chooses.
template <class Row>
using Target = std::function<Miss(const Row& row, int id)>;

/// A target that the column's record does not deduce.
template <class Row>
using TargetOf = std::type_identity_t<Target<Row>>;

Miss lackedBy(std::string_view where) {
    return fmt::format("which {} does not have", where);
}

const TableInfo* tableNamed(std::string_view name) {
    static const std::vector<TableInfo> tables = allTables();
    const auto found = std::ranges::find(tables, name, &TableInfo::name);
    return found == tables.end() ? nullptr : &*found;
}

// Targets

/// The ids of that table.
template <class Other>
struct To {
    Miss operator()(const auto&, int id) const { return Other::find(id) ? Miss() : lackedBy(placeOf<Other>()); }
};
template <class Other>
constexpr To<Other> to;

/// The values of a column other than the id, such as a chapter or a storey.
template <class Other>
struct ValueOf {
    Column<Other, int> column;

    Miss operator()(const auto&, int value) const {
        if (Other::find(column.field, value))
            return {};
        return lackedBy(fmt::format("column \"{}\" of {}", column.name, placeOf<Other>()));
    }
};
constexpr ValueOf chapters{COLUMN(CfgLevel, chapter_id)};

/// A buff or a skill: a row of the table whose range in `Ranges` holds the id.
template <class Ranges>
struct InRange {
    Miss operator()(const auto&, int id) const {
        const Ranges* range = Ranges::findIf([=](const Ranges& row) { return row.id_from <= id && id <= row.id_end; });
        if (!range)
            return fmt::format("which no range of {} holds", placeOf<Ranges>());
        const TableInfo* table = tableNamed(range->name);
        // A range that names no table is the fault of its own row.
        return !table || table->has(id) ? Miss() : lackedBy(GameCfgDataBase::fileOf(range->name));
    }
};
constexpr InRange<CfgBuffList_BUFF> aBuff;
constexpr InRange<CfgSkillList> aSkill;

/// A level, counted within the chapter that another column of the row names.
template <class Row>
struct LevelIn {
    int Row::*chapterColumn;

    Miss operator()(const Row& row, int level) const {
        const int chapter = row.*chapterColumn;
        // A chapter without levels is the fault of the chapter's cell.
        if (CfgLevel::of(chapter, level) || !CfgLevel::find(&CfgLevel::chapter_id, chapter))
            return {};
        return lackedBy(fmt::format("chapter {} of {}", chapter, placeOf<CfgLevel>()));
    }
};

/// A storey's level, once cleared, opens the next storey: the last storey's is never read.
struct NextStoreyOpensAt {
    Miss operator()(const CfgTalentUpgrade& storey, int id) const {
        return CfgTalent::find(&CfgTalent::tier, std::int64_t{storey.tier} + 1) ? to<CfgLevel>(storey, id) : Miss();
    }
};

/// The target, for these rows of the general settings alone: those that hold ids.
template <class Inner>
struct InRows {
    std::vector<int> ids;
    Inner target;

    Miss operator()(const auto& row, int id) const {
        return std::ranges::count(ids, row.id) ? target(row, id) : Miss();
    }
};

template <class Inner>
InRows<Inner> inRows(std::initializer_list<CommonId> rows, Inner target) {
    std::vector<int> ids;
    for (const CommonId row : rows)
        ids.push_back(int(row));
    return {std::move(ids), target};
}

/// A value of a column that chooses the target of another, as CfgCheckIn's rewardtype does for its rewarditem.
template <class Row>
struct Kind {
    std::string_view value;
    Target<Row> target;
};

// Shapes of cell. Each calls `each` with an id that the cell names and its text there.

template <class Each>
void forEachNamed(int cell, std::optional<int> none, Each each) {
    if (cell != none)
        each(std::to_string(cell), cell);
}

/// The game truncates a number that holds an id, and holds one beyond an int at its top.
template <class Each>
void forEachNamed(float cell, std::optional<int> none, Each each) {
    forEachNamed(Saturated::truncated(cell), none, each);
}

/// A list whose first id is `none` names nothing, whatever follows, as the game reads it.
template <class Each>
void forEachNamed(const std::vector<int>& list, std::optional<int> none, Each each) {
    if (!list.empty() && list.front() == none)
        return;
    for (const int id : list)
        each(std::to_string(id), id);
}

/// An id written as text, which the game looks up as it is written; empty names nothing.
template <class Each>
void forEachNamed(const std::string& cell, std::optional<int>, Each each) {
    if (cell.empty())
        return;
    const std::optional<int> id = engine::parseNumber<int>(cell);
    each(cell, id && std::to_string(*id) == cell ? id : std::nullopt);
}

// Rules

using Rule = std::function<void(FaultReport&)>;

/// Runs `check` on every row. A table that cannot be read is told by its own line, once however many rules read it.
template <class Row, class Check>
void forEachRow(FaultReport& report, Check check) {
    report.attempt(placeOf<Row>(), [&] {
        for (const Row& row : Row::rows())
            check(row);
    });
}

/// Every id that the column names is one of the target's; a cell of `none` names nothing.
template <class Row, class Field>
Rule names(Column<Row, Field> column, TargetOf<Row> target, std::optional<int> none = {}) {
    return [=](FaultReport& report) {
        forEachRow<Row>(report, [&](const Row& row) {
            forEachNamed(row.*column.field, none, [&](std::string_view text, std::optional<int> id) {
                if (const Miss miss = id ? target(row, *id) : Miss("which is not an id"))
                    report.fault(column.placeIn(row), fmt::format("names {}, {}", text, *miss));
            });
        });
    };
}

/// An id and a count, "9|20", with a count above 0; the id 0 names nothing.
template <class Row>
Rule namesWithCount(Column<Row, std::vector<int>> column, TargetOf<Row> target) {
    constexpr int kNone = 0;
    return [=](FaultReport& report) {
        forEachRow<Row>(report, [&](const Row& row) {
            const std::vector<int>& cell = row.*column.field;
            const std::string place = column.placeIn(row);
            if (!report.require(cell.size() == 2, place, "holds {}, not an id and a count", fmt::join(cell, "|")) ||
                cell[0] == kNone)
                return;
            if (const Miss miss = target(row, cell[0]))
                report.fault(place, fmt::format("names {}, {}", cell[0], *miss));
            report.require(cell[1] > 0, place, "the count of {}|{} must be above 0", cell[0], cell[1]);
        });
    };
}

/// An id whose table the column `kind` chooses.
template <class Row>
Rule namesByKind(Column<Row, int> column, Column<Row, std::string> kind, std::vector<Kind<Row>> kinds) {
    const auto kindOf = [=](const Row& row) -> std::optional<Kind<Row>> {
        const auto found = std::ranges::find(kinds, row.*kind.field, &Kind<Row>::value);
        return found == kinds.end() ? std::nullopt : std::optional(*found);
    };
    const Rule ids = names(column, [=](const Row& row, int id) {
        const std::optional<Kind<Row>> chosen = kindOf(row);
        return chosen ? chosen->target(row, id) : Miss();
    });
    return [=](FaultReport& report) {
        forEachRow<Row>(report, [&](const Row& row) {
            if (kindOf(row))
                return;
            const std::string& value = row.*kind.field;
            const std::string values =
                fmt::format("{}", fmt::join(kinds | std::views::transform(&Kind<Row>::value), ", "));
            report.fault(kind.placeIn(row), value.empty() ? fmt::format("is empty, but has to be one of {}", values)
                                                          : fmt::format("is {}, not one of {}", value, values));
        });
        ids(report);
    };
}

/// The name of a table, as the ranges of buffs and skills give it.
template <class Row>
Rule namesTable(Column<Row, std::string> column) {
    return [=](FaultReport& report) {
        forEachRow<Row>(report, [&](const Row& row) {
            const std::string& name = row.*column.field;
            if (!tableNamed(name))
                report.fault(column.placeIn(row), name.empty() ? std::string("is empty, but has to name a table")
                                                               : fmt::format("names {}, which is not a table", name));
        });
    };
}

/// A tutorial step that chains to no other.
constexpr int kNoNextStep = 0;

const std::vector<Rule>& references() {
    using Pool = CfgMonsterPool;
    static const std::vector<Rule> all = {
        // What the player is given
        namesByKind(COLUMN(CfgCheckIn, rewarditem), COLUMN(CfgCheckIn, rewardtype),
                    {{"1", to<CfgItems>}, {"2", to<CfgCharacters>}, {"3", to<CfgEquipments>}}),
        namesWithCount(COLUMN(CfgChapterReward, characterpiece), to<CfgItems>),
        namesWithCount(COLUMN(CfgChapterReward, item), to<CfgItems>),
        // The award track waits on each award in turn, so one for a level that its chapter lacks stops it for good.
        names(COLUMN(CfgChapterReward, level), LevelIn{&CfgChapterReward::chapter}),
        names(COLUMN(CfgCommon, value),
              inRows({CommonId::Activity50, CommonId::Activity100, CommonId::Activity150}, to<CfgItems>)),
        names(COLUMN(CfgShopChest, equipment_dropId), to<CfgEquipmentDrop>),
        names(COLUMN(CfgLevelReward, equipment_drop), to<CfgEquipmentDrop>),
        names(COLUMN(CfgEquipmentDrop, equipment_rank), ValueOf{COLUMN(CfgEquipments, rank)}),

        // Levels and their waves
        names(COLUMN(CfgLevel, monster_list), to<Pool>),
        names(COLUMN(CfgLevel, boss_adjoint), to<Pool>, CfgLevel::kNoEscorts),
        names(COLUMN(Pool, monster_commom), to<CfgMonsters>, Pool::kNone),
        names(COLUMN(Pool, monster_elite), to<CfgMonsters>, Pool::kNone),
        names(COLUMN(Pool, monster_boss), to<CfgMonsters>, Pool::kNone),

        // Growth and the tutorial
        names(COLUMN(CfgStarUp, role_id), to<CfgCharacters>),
        names(COLUMN(CfgStarUp, piece_id), to<CfgItems>),
        names(COLUMN(CfgTalent, tier), ValueOf{COLUMN(CfgTalentUpgrade, tier)}),
        // A storey waits on its level for good where the campaign lacks it.
        names(COLUMN(CfgTalentUpgrade, levelid), NextStoreyOpensAt{}),
        names(COLUMN(CfgZGuideMask, nextid), to<CfgZGuideMask>, kNoNextStep),

        // Skills and buffs
        namesTable(COLUMN(CfgSkillList, name)),
        names(COLUMN(CfgCharacters, skill), aSkill),
        names(COLUMN(CfgMonsters, skill), aSkill),
        names(COLUMN(CfgSkillBurstShoot, missile), to<CfgMissile>),
        names(COLUMN(CfgAbilityRandom, skillid), to<CfgAbility>),
        namesTable(COLUMN(CfgBuffList_BUFF, name)),
        names(COLUMN(CfgAbility, buff), aBuff),
        names(COLUMN(CfgAbilityComb, buff_3), aBuff),
        names(COLUMN(CfgAbilityComb, buff_6), aBuff),
        names(COLUMN(CfgEquipmentAddition, buff), aBuff),
        names(COLUMN(CfgBuffAttackAddition, buff_id), aBuff),
        names(COLUMN(CfgBuffChangeDmgTimes, buff_id), aBuff),
        names(COLUMN(CfgBuffChangeTime, buff_id), aBuff),
    };
    return all;
}

/// The rows kept for a chapter. The game looks them up by the chapter that the player is in, so one for a chapter that
/// the campaign lacks is never reached: a test's small world keeps the shipped ones. What play reads of a chapter that
/// the campaign has, such as the level of its award, is checked with the references above.
const std::vector<Rule>& campaignReferences() {
    static const std::vector<Rule> all = {
        names(COLUMN(CfgChapterReward, chapter), chapters),   // the home page's awards
        names(COLUMN(CfgShopChest, chapter), chapters),       // the shop's boxes
        names(COLUMN(CfgOfflineReward, chapter), chapters),   // the idle rewards
        names(COLUMN(CfgLevelReward, chapter_id), chapters),  // a run's rewards
        names(COLUMN(CfgLevelInfo, chapter_id), chapters),    // the map's nodes
    };
    return all;
}

void judgeAll(FaultReport& report, const std::vector<Rule>& rules) {
    // A rule that reads a table which an earlier stage found at fault keeps quiet: a row that is gone from one table
    // is told once, and not again by each cell that names it.
    for (const Rule& rule : rules)
        report.judge(TableText::kFolder, rule);
}

}  // namespace

void checkReferences(FaultReport& report) {
    judgeAll(report, references());
}

void checkCampaignReferences(FaultReport& report) {
    judgeAll(report, campaignReferences());
}
