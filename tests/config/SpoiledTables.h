#pragma once

#include <map>
#include <string>
#include <string_view>

#include "config/CsvReaderByString.h"
#include "config/GameCfgDataBase.h"
#include "config/TableText.h"
#include "support/EngineTest.h"

/// The shipped tables, with a slip of the kind that an editor of the content makes in one or two of them. Every
/// change is served afresh: a table that was read before it is read again.
class SpoiledTables : public EngineTest {
protected:
    SpoiledTables() { serve(); }

    /// The first `from` in the shipped text of the table becomes `to`.
    void replace(const std::string& table, std::string_view from, std::string_view to) {
        std::string& text = textOf(table);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << table << " has no " << from;
        text.replace(at, from.size(), to);
        serve();
    }

    /// The cell of the row `id` in `column` becomes `value`; with no column, the row is taken out.
    void setCell(const std::string& table, int id, std::string_view column, std::string_view value) {
        constexpr int kNames = 2, kFirstData = 4;  // rows 1 and 3 are the titles and the types
        std::string& text = textOf(table);
        const CsvReaderByString grid(text);
        std::string changed;
        for (int row = 1; row <= grid.RowCount(); ++row) {
            const bool isTarget = row >= kFirstData && grid(row, 1) == std::to_string(id);
            if (isTarget && column.empty())
                continue;
            for (int col = 1; col <= grid.ColCount(); ++col) {
                const bool isCell = isTarget && grid(kNames, col) == column;
                changed += (col > 1 ? "," : "") + quoted(isCell ? value : grid(row, col));
            }
            changed += "\n";
        }
        text = std::move(changed);
        serve();
    }

    /// Back to the shipped tables.
    void restore() {
        spoiled.clear();
        serve();
    }

private:
    static std::string quoted(std::string_view cell) {
        if (cell.find_first_of(",\"\n") == std::string_view::npos)
            return std::string(cell);
        std::string text = "\"";
        for (const char c : cell)
            text += c == '"' ? std::string("\"\"") : std::string(1, c);
        return text + "\"";
    }

    std::string& textOf(const std::string& table) {
        return spoiled.try_emplace(table, TableText::find(table)->text).first->second;
    }

    void serve() {
        GameCfgDataBase::readFrom([this](std::string_view table) -> std::optional<std::string> {
            const auto found = spoiled.find(table);
            return found == spoiled.end() ? std::nullopt : std::optional(found->second);
        });
    }

    std::map<std::string, std::string, std::less<>> spoiled;
};
