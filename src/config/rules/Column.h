#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

/// A column of a record, for the rules that go one line per column: its field, and its name in the table.
template <class Row, class Field>
struct Column {
    Field Row::*field;
    std::string_view name;

    /// "GameConfig/CfgLevel.csv: id 2, column \"monster_list\"".
    std::string placeIn(const Row& row) const { return fmt::format("{}, column \"{}\"", row.place(), name); }
};

#define COLUMN(Row, field) (Column<Row, decltype(Row::field)>{&Row::field, #field})
