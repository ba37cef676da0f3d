/*
 * Parses CSV text in two passes over its quotes. The constructor joins lines until the quotes seen
 * so far are even in number, which makes one row. Each row is then split at every comma, and the
 * pieces of a quoted cell are joined again before its quotes are taken off. Both steps rest on a
 * quote inside a cell being written twice, so that an odd run marks an opening or closing one.
 */
#include "config/CsvReaderByString.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "config/ConfigError.h"
#include "engine/base/Text.h"

namespace {

constexpr char kQuote = '"';
constexpr std::size_t kShortestQuotedCell = 3;
constexpr int kNoBound = -1;
constexpr const char* kNoSuchRow = "没有当前行的数据";
constexpr const char* kNoSuchColumn = "没有当前列的数据";

bool opensWithOddRun(std::string_view text) {
    // Text of nothing but quotes has no other character to find, so its whole size is the run.
    return std::min(text.find_first_not_of(kQuote), text.size()) % 2 == 1;
}

bool closesWithOddRun(std::string_view text) {
    return (std::find_if(text.rbegin(), text.rend(), [](char c) { return c != kQuote; }) - text.rbegin()) % 2 == 1;
}

bool hasOddQuotes(std::string_view text) {
    return std::ranges::count(text, kQuote) % 2 == 1;
}

/// Whether the comma after this piece lies inside a quoted cell.
bool leavesCellOpen(std::string_view piece) {
    // A closing run does not always close: a lone quote is the opening one itself, and in the cell
    // """," the first piece is three quotes, an opening one and an escaped pair.
    return opensWithOddRun(piece) &&
           (!closesWithOddRun(piece) || piece.size() < kShortestQuotedCell || hasOddQuotes(piece));
}

/// Takes the first line off the text; LF, CR LF and CR each end one.
std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // CR LF has to be tried first, or its LF would give a blank line of its own.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
    return line;
}

/// Takes the quotes off a cell. One of exactly two quotes is too short to count as quoted, and stays.
std::string GetHandleData(std::string_view cell, int row, std::size_t column) {
    if (opensWithOddRun(cell) && !closesWithOddRun(cell))
        throw ConfigError(fmt::format("数据引号无法匹配{} (row {}, column {})", cell, row, column));
    if (cell.size() < kShortestQuotedCell || !cell.starts_with(kQuote))
        return std::string(cell);

    std::string plain;
    // Drops the outer quotes and keeps one of each pair inside, so "a""b" gives a"b.
    for (std::string_view rest = cell.substr(1, cell.size() - 2); !rest.empty();) {
        plain += rest.front();
        rest.remove_prefix(rest.starts_with("\"\"") ? 2 : 1);
    }
    return plain;
}

void require(bool holds, const char* message) {
    if (!holds)
        throw ConfigError(message);
}

}  // namespace

CsvReaderByString::CsvReaderByString(std::string_view parseString) {
    std::string pending;
    bool insideQuotes = false;
    // A line break at the very end leaves nothing to read, so it adds no blank row.
    while (!parseString.empty()) {
        const std::string_view line = takeLine(parseString);
        pending += line;
        insideQuotes ^= hasOddQuotes(line);
        if (insideQuotes) {
            // A line break inside a cell is stored as CR LF, whichever kind the text had.
            pending += "\r\n";
        } else {
            addRow(pending);
            pending.clear();
        }
    }
    if (insideQuotes)
        throw ConfigError(fmt::format("CSV文件的格式有错误 (row {}: a quote is never closed)", RowCount() + 1));
}

void CsvReaderByString::addRow(std::string_view line) {
    // Faults count rows, not lines: a row with a line break in a cell is still one.
    const int row = RowCount() + 1;
    std::vector<std::string> cells;
    std::optional<std::string> openCell;
    for (const std::string& piece : engine::split(line, ',')) {
        if (openCell) {
            // The split took the comma away, though here it belongs to the cell.
            openCell->append(",").append(piece);
            if (closesWithOddRun(piece)) {
                cells.push_back(GetHandleData(*openCell, row, cells.size() + 1));
                openCell.reset();
            }
        } else if (leavesCellOpen(piece)) {
            openCell = piece;
        } else {
            cells.push_back(GetHandleData(piece, row, cells.size() + 1));
        }
    }
    if (openCell)
        throw ConfigError(fmt::format("数据格式有问题 (row {}, column {}: {})", row, cells.size() + 1, *openCell));
    widest = std::max(widest, static_cast<int>(cells.size()));
    rowAL.push_back(std::move(cells));
}

// The view points into this reader's own storage, so it must not outlive the reader.
std::string_view CsvReaderByString::operator()(int row, int col) const {
    require(row > 0, "行数不能小于0");
    require(row <= RowCount(), kNoSuchRow);
    require(col > 0, "列数不能小于0");
    require(col <= ColCount(), kNoSuchColumn);
    const auto& cells = rowAL[row - 1];
    return col <= std::ssize(cells) ? cells[col - 1] : std::string_view();
}

int CsvReaderByString::CellCount(int row) const {
    require(row > 0 && row <= RowCount(), kNoSuchRow);
    return static_cast<int>(rowAL[row - 1].size());
}

void CsvReaderByString::CheckMaxRowValid(int maxRow) const {
    require(maxRow > 0 || maxRow == kNoBound, "行数不能等于0或小于-1");
    require(maxRow <= RowCount(), kNoSuchRow);
}

void CsvReaderByString::CheckMaxColValid(int maxCol) const {
    require(maxCol > 0 || maxCol == kNoBound, "列数不能等于0或小于-1");
    require(maxCol <= ColCount(), kNoSuchColumn);
}
