#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Splits a CSV text into a grid of cells. Rows and columns count from 1; every failure is a ConfigError.
class CsvReaderByString {
public:
    explicit CsvReaderByString(std::string_view parseString);

    int RowCount() const { return static_cast<int>(rowAL.size()); }
    /// The width of the widest row.
    int ColCount() const { return widest; }
    /// The cells that this row has: one for a blank line.
    int CellCount(int row) const;
    /// The cell, which is empty beyond the end of a short row.
    std::string_view operator()(int row, int col) const;

    /// Accept -1 (no bound) or a bound that lies inside the grid.
    void CheckMaxRowValid(int maxRow) const;
    void CheckMaxColValid(int maxCol) const;

private:
    void addRow(std::string_view line);

    std::vector<std::vector<std::string>> rowAL;
    int widest = 0;
};
