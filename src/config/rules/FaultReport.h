#pragma once

#include <functional>
#include <set>
#include <string>

#include <fmt/format.h>

/// Collects what is wrong with the content. A rule says all it finds, and does not stop at the first.
class FaultReport {
public:
    /// `place` names the file and the row or node: "Prefabs/Map/chapter1.json: Lv1/borders".
    void fault(std::string_view place, std::string_view what);

    /// A fault unless `holds`, which it gives back.
    template <class... Args>
    bool require(bool holds, std::string_view place, fmt::format_string<Args...> what, Args&&... args) {
        if (!holds)
            fault(place, fmt::format(what, std::forward<Args>(args)...));
        return holds;
    }

    /// Runs `check`; what it throws is a fault at `place`, unless it names its own. False if it threw.
    bool attempt(std::string_view place, const std::function<void()>& check);

    /// Sorted, and each only once.
    const std::set<std::string>& faults() const { return lines; }

private:
    std::set<std::string> lines;
};

/// The place of a table's row: "GameConfig/CfgLevel.csv: id 12".
template <class Row>
std::string placeOf(const Row& row) {
    return row.place();
}

/// The place of a whole table: "GameConfig/CfgLevel.csv".
template <class Row>
std::string placeOf() {
    return Row::fileOf(Row::GetFilePath());
}

/// For a table that the game reads by position: the ids run 1, 2, 3 and so on.
template <class Row>
void requireIdsInOrder(FaultReport& report) {
    for (int expected = 1; const Row& row : Row::rows())
        if (!report.require(row.id == expected++, placeOf(row), "the ids must count up from 1 without a gap"))
            return;
}
