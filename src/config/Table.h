#pragma once

#include "config/GameCfgDataBase.h"

/// Names a record's table and lists its columns after `id`. Each column is read into the field of the same name.
#define TABLE_COLUMNS(Row, ...)                                   \
    static constexpr std::string_view GetFilePath() {             \
        return #Row;                                              \
    }                                                             \
    Columns columns() {                                           \
        return Columns::of("id, " #__VA_ARGS__, id, __VA_ARGS__); \
    }

/// A table record with an `id`, and the ways to reach its rows. Rows are loaded on first use and never move or change,
/// so references to them may be kept.
///
///     for (const CfgLevel& level : CfgLevel::rows()) ...
///     CfgMonsters::byId(5).range
///     if (const CfgStarUp* stars = CfgStarUp::find(&CfgStarUp::role_id, role)) ...
template <class Row>
struct Table : GameCfgDataBase {
    int id = 0;

    /// All rows, in file order.
    static const std::vector<Row>& rows() { return loaded<Row>().rows; }

    /// The row with this id. Throws `MissingRow` if there is none, which ends the game.
    static const Row& byId(int id) { return GetConfigData<Row>(std::to_string(id)); }

    /// Where this row is, for a fault: "GameConfig/CfgLevel.csv: id 12".
    std::string place() const { return fileOf(Row::GetFilePath()) + ": id " + std::to_string(id); }

    /// The row with this id, or null.
    static const Row* find(int id) { return loaded<Row>().find(std::to_string(id)); }

    /// The first row with this value in this column, or null.
    template <class Field, class Value>
    static const Row* find(Field Row::*column, const Value& value) {
        return findIf([&](const Row& row) { return row.*column == value; });
    }

    /// The first row that passes the test, or null.
    template <class Test>
    static const Row* findIf(Test test) {
        for (const Row& row : rows())
            if (test(row))
                return &row;
        return nullptr;
    }

    /// Every row that passes the test, in file order.
    template <class Test>
    static std::vector<const Row*> where(Test test) {
        std::vector<const Row*> passing;
        for (const Row& row : rows())
            if (test(row))
                passing.push_back(&row);
        return passing;
    }

private:
    Table() = default;
    friend Row;
};
