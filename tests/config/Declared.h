#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "config/rules/ColumnRules.h"

/// The lines that refuse a cell with `told`: each ends with the reason of one of the declarations of its column (a
/// setting read two ways has two).
inline testing::Matcher<const std::string&> refusalOf(std::string_view place, std::string_view table, int id,
                                                      std::string_view column, std::string_view told) {
    std::vector<std::string> lines;
    for (const ColumnDeclaration& declared : columnDeclarations())
        if (declared.table == table && declared.column == column &&
            (declared.row == ColumnDeclaration::kEveryRow || declared.row == id))
            lines.push_back(fmt::format("{}: {}: {}", place, told, declared.reason));
    return testing::AnyOfArray(lines);
}
