#pragma once

#include <functional>
#include <set>
#include <string>

#include <fmt/format.h>

/// Collects what is wrong with the content. A rule says all it finds, and does not stop at the first.
///
/// The rules of the tables run in stages, each taking for granted what the stages before it check: that a table
/// loads, that the rows which the code names are there, that ids run without a gap. A rule that reads a table which
/// an earlier stage found at fault would only tell what follows from that fault, so `judge` keeps it quiet.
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

    /// Runs `rule` as `attempt` does, and keeps what it finds unless it read a table that an earlier stage found at
    /// fault. False if it threw or was kept quiet.
    bool judge(std::string_view place, const std::function<void(FaultReport&)>& rule);

    /// Ends a stage: the tables that have a fault so far are at fault for the rules of the later stages.
    void endStage();

    /// Sorted, and each only once.
    const std::set<std::string>& faults() const { return lines; }
    /// The fault told first, or empty: the rules run in the order in which they take each other for granted, so it is
    /// the likeliest cause of the others.
    const std::string& firstFault() const { return first; }

private:
    void add(std::string line);

    std::set<std::string> lines;
    std::string first;
    std::set<std::string, std::less<>> tablesAtFault;  ///< by file: "GameConfig/CfgLevel.csv"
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
