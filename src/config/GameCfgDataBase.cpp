#include "config/GameCfgDataBase.h"

#include <map>

#include <fmt/core.h>

#include "config/CsvReaderByString.h"
#include "config/TableText.h"
#include "engine/base/Shutdown.h"

namespace {

// Rows 1 and 3 are for people: they hold the columns' titles and types.
constexpr int kNameRow = 2;
constexpr int kFirstDataRow = 4;

std::optional<std::string> readText(const GameCfgDataBase::TextSource& source, std::string_view table) {
    if (std::optional<std::string> text = source ? source(table) : std::nullopt)
        return text;
    const TableText* file = TableText::find(table);
    return file ? std::optional(file->text) : std::nullopt;
}

std::optional<int> findKeyColumn(const CsvReaderByString& csv) {
    for (int col = 1; col <= csv.ColCount(); ++col)
        if (csv(kNameRow, col) == "id" || csv(kNameRow, col) == "key")
            return col;
    return std::nullopt;
}

/// Why a row has more cells than row 2 names: empty ones beyond them are what commas at the end of its line make;
/// otherwise the first one beyond them is told, as a comma too many inside the line moves the cells after it.
std::string tooManyCells(const CsvReaderByString& csv, int row, int named) {
    const int cells = csv.CellCount(row);
    const std::string counts = fmt::format("{} cells, more than the {} that row 2 names", cells, named);
    bool emptyBeyond = true;
    for (int col = named + 1; col <= cells; ++col)
        emptyBeyond = emptyBeyond && csv(row, col).empty();
    if (!emptyBeyond)
        return fmt::format(R"({} (row {}, column {}, cell "{}"))", counts, row, named + 1, csv(row, named + 1));
    const int commas = cells - named;
    return commas == 1
               ? fmt::format("{}, as a comma at the end of the line makes (row {}, column {})", counts, row, named + 1)
               : fmt::format("{}, as {} commas at the end of the line make (row {}, column {})", counts, commas, row,
                             named + 1);
}

/// Why a row of data has fewer cells than row 2 names: a cell deleted at the end of its line would be read as empty,
/// and one deleted inside it moves the cells after it under the wrong names, so the row is told rather than a column.
std::string tooFewCells(const CsvReaderByString& csv, int row, int named) {
    const int cells = csv.CellCount(row);
    return fmt::format("{} {}, fewer than the {} that row 2 names: a cell is missing, or the comma before it (row {})",
                       cells, cells == 1 ? "cell" : "cells", named, row);
}

/// Tells a row that is not of the table's shape at the row itself: every cell of a row beyond those that row 2 names
/// would be read under no name, as if the fault were in row 2, and a row of data short of a cell under the wrong one.
void checkShape(const CsvReaderByString& csv) {
    const int named = csv.CellCount(kNameRow);
    for (int col = 1; col <= named; ++col)
        if (csv(kNameRow, col).empty())
            throw ConfigError(fmt::format("a column without a name (row {}, column {})", kNameRow, col));
    for (int row = 1; row <= csv.RowCount(); ++row) {
        const int cells = csv.CellCount(row);
        if (row >= kFirstDataRow && cells == 1 && csv(row, 1).empty())
            throw ConfigError(fmt::format("a blank line (row {})", row));
        if (cells > named)
            throw ConfigError(tooManyCells(csv, row, named));
        if (row >= kFirstDataRow && cells < named)
            throw ConfigError(tooFewCells(csv, row, named));
    }
}

/// The place of a cell, for a fault in it: an empty one needs no text of its own.
std::string cellPlace(int row, int col, std::string_view name, std::string_view cell) {
    return cell.empty() ? fmt::format(R"(row {}, column {} "{}")", row, col, name)
                        : fmt::format(R"(row {}, column {} "{}", cell "{}")", row, col, name, cell);
}

/// The innermost watch, or null.
GameCfgDataBase::ReadWatch* watching = nullptr;

}  // namespace

struct GameCfgDataBase::Cache {
    TextSource source;
    std::map<std::string, std::unique_ptr<AnyRows>, std::less<>> dataDic;
};

GameCfgDataBase::Cache& GameCfgDataBase::cache() {
    static std::optional<Cache> instance;
    if (!instance) {
        instance.emplace();
        engine::atShutdown([] { instance.reset(); });
    }
    return *instance;
}

std::string GameCfgDataBase::fileOf(std::string_view table) {
    return fmt::format("{}{}{}", TableText::kFolder, table, TableText::kExtension);
}

void GameCfgDataBase::readFrom(TextSource source) {
    cache() = {std::move(source), {}};
}

const GameCfgDataBase::AnyRows& GameCfgDataBase::loadOnce(std::string_view fileName, MakeRows makeRows) {
    for (const ReadWatch* watch = watching; watch; watch = watch->outer)
        watch->seen(fileName);
    auto& [source, dataDic] = cache();
    if (const auto found = dataDic.find(fileName); found != dataDic.end())
        return *found->second;

    try {
        const std::optional<std::string> text = readText(source, fileName);
        if (!text)
            throw ConfigError("there is no such file");
        return *dataDic.emplace(fileName, ReadConfigData(*text, makeRows)).first->second;
    } catch (const ConfigError& error) {
        throw BrokenTable(fileOf(fileName), error.what());
    }
}

std::unique_ptr<GameCfgDataBase::AnyRows> GameCfgDataBase::ReadConfigData(std::string_view text, MakeRows makeRows) {
    const CsvReaderByString csv(text);
    if (csv.RowCount() < kFirstDataRow)
        return makeRows(0);

    checkShape(csv);
    const std::optional<int> keyColumn = findKeyColumn(csv);
    std::unique_ptr<AnyRows> table = makeRows(csv.RowCount() - kFirstDataRow + 1);
    for (int row = kFirstDataRow; row <= csv.RowCount(); ++row) {
        const std::size_t index = row - kFirstDataRow;
        Columns record = table->columnsOf(index);
        for (int col = 1; col <= csv.ColCount(); ++col) {
            const std::string_view name = csv(kNameRow, col), cell = csv(row, col);
            try {
                record.set(name, cell);
                if (col == keyColumn && !table->indexByKey.emplace(record.keyText(name), index).second)
                    throw ConfigError("an earlier row has the same id");
            } catch (const ConfigError& error) {
                throw ConfigError(fmt::format("{} ({})", error.what(), cellPlace(row, col, name, cell)));
            }
        }
    }
    // Rows are kept under their key, so without one none is kept.
    return keyColumn ? std::move(table) : makeRows(0);
}

std::optional<std::string> GameCfgDataBase::findText(const std::function<bool(std::string_view)>& accepts) {
    for (const auto& [fileName, table] : cache().dataDic)
        for (std::size_t index = 0; index < table->size(); ++index)
            if (const std::optional<std::string> column = table->columnsOf(index).columnWithText(accepts))
                return fmt::format(R"({}, row {}, column "{}")", fileOf(fileName), index + kFirstDataRow, *column);
    return std::nullopt;
}

std::optional<std::string> GameCfgDataBase::cellText(std::string_view table, std::string_view key,
                                                     std::string_view column) {
    const std::optional<std::string> text = readText(cache().source, table);
    if (!text)
        return std::nullopt;
    const CsvReaderByString csv(*text);
    const std::optional<int> keyColumn = findKeyColumn(csv);
    int at = 0;
    for (int col = 1; col <= csv.CellCount(kNameRow); ++col)
        if (csv(kNameRow, col) == column)
            at = col;
    if (!keyColumn || at == 0)
        return std::nullopt;
    for (int row = kFirstDataRow; row <= csv.RowCount(); ++row)
        if (csv(row, *keyColumn) == key)
            return std::string(csv(row, at));
    return std::nullopt;
}

GameCfgDataBase::ReadWatch::ReadWatch(std::function<void(std::string_view)> seen)
    : seen(std::move(seen)), outer(std::exchange(watching, this)) {}

GameCfgDataBase::ReadWatch::~ReadWatch() {
    watching = outer;
}

GameCfgDataBase::AnyRows::AnyRows() = default;
GameCfgDataBase::AnyRows::~AnyRows() = default;

std::optional<std::size_t> GameCfgDataBase::AnyRows::indexOf(const std::string& key) const {
    const auto found = indexByKey.find(key);
    return found == indexByKey.end() ? std::nullopt : std::optional(found->second);
}

void GameCfgDataBase::failForMissingRow(std::string_view fileName, std::string_view key) {
    // The table is not at fault but whoever names the row, so the error has no place of its own.
    throw MissingRow(fmt::format("{}: no this config ({} has no row {})", fileOf(fileName), fileName, key));
}
