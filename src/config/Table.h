#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "config/GameCfgDataBase.h"
#include "engine/base/Text.h"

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

    /// Throws `BadCell` for the cell of this row in `column`, whose text is `cell`, as
    /// `GameConfig/CfgLevel.csv: id 1, column "chapter_icon": expected zj and a number, not "z"`, or, for an empty
    /// one, `...: is empty, but has to hold zj and a number`.
    [[noreturn]] void refuse(std::string_view column, std::string_view cell, std::string_view expected) const {
        if (cell.empty())
            throw BadCell(fmt::format(R"({}, column "{}": is empty, but has to hold {})", place(), column, expected));
        throw BadCell(fmt::format(R"({}, column "{}": expected {}, not "{}")", place(), column, expected, cell));
    }

    /// The element `index` of the list that this row holds in `column`. Refuses the row if the list is shorter.
    template <class Element>
    const Element& element(std::string_view column, const std::vector<Element>& list, std::size_t index) const {
        if (index >= list.size())
            refuse(column, fmt::format("{}", fmt::join(list, "|")),
                   fmt::format("at least {} element{} of |", index + 1, index == 0 ? "" : "s"));
        return list[index];
    }

    /// The whole number that the text of this row in `column` holds after its first `prefix` characters, from
    /// `least` to `most`. Refuses the row if it holds none there; `expected` says what was.
    int numberAfter(std::string_view column, const std::string& text, std::size_t prefix, int least, int most,
                    std::string_view expected) const {
        const std::optional<int> number =
            text.size() > prefix ? engine::parseNumber<int>(std::string_view(text).substr(prefix)) : std::nullopt;
        if (!number || *number < least || *number > most)
            refuse(column, text, expected);
        return *number;
    }

    /// `value`, which this row holds in `column`, if it lies from `least` to `most`. Refuses the row otherwise.
    int within(std::string_view column, int value, int least, int most) const {
        if (value < least || value > most)
            refuse(column, std::to_string(value), fmt::format("a whole number from {} to {}", least, most));
        return value;
    }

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
