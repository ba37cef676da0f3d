#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

/// One table, for tools that go through all of them.
struct TableInfo {
    std::string_view name;
    /// Loads the table and gives its number of rows. Throws ConfigError.
    std::size_t (*load)();
    /// Whether the table has a row with this id. Throws ConfigError as `load` does.
    bool (*has)(int id);
};

std::vector<TableInfo> allTables();
