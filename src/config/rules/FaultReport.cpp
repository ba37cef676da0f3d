#include "config/rules/FaultReport.h"

#include <algorithm>

#include "config/ConfigError.h"
#include "config/GameCfgDataBase.h"
#include "config/TableText.h"
#include "engine/content/ContentError.h"

void FaultReport::fault(std::string_view place, std::string_view what) {
    add(fmt::format("{}: {}", place, what));
}

void FaultReport::add(std::string line) {
    if (first.empty())
        first = line;
    lines.insert(std::move(line));
}

bool FaultReport::attempt(std::string_view place, const std::function<void()>& check) {
    try {
        check();
        return true;
    } catch (const engine::ContentError& error) {
        add(error.what());  // it knows its place better, and is then told once however many files reach it
    } catch (const ConfigError& error) {
        if (error.place().empty())
            fault(place, error.what());
        else
            add(error.what());  // a table's own fault, which every topic that reads the table meets
    } catch (const std::exception& error) {
        fault(place, error.what());
    }
    return false;
}

bool FaultReport::judge(std::string_view place, const std::function<void(FaultReport&)>& rule) {
    if (tablesAtFault.empty())  // as in every start of the game that goes well: nothing to keep quiet, nor to watch
        return attempt(place, [&] { rule(*this); });

    FaultReport found;
    found.tablesAtFault = tablesAtFault;
    bool readsAFault = false;
    bool passed = false;
    {
        const GameCfgDataBase::ReadWatch watch([&](std::string_view table) {
            readsAFault = readsAFault || tablesAtFault.contains(GameCfgDataBase::fileOf(table));
        });
        passed = found.attempt(place, [&] { rule(found); });
    }
    if (readsAFault)
        return false;
    if (first.empty())
        first = found.first;
    lines.merge(found.lines);
    return passed;
}

void FaultReport::endStage() {
    for (const std::string& line : lines)
        if (line.starts_with(TableText::kFolder))
            tablesAtFault.insert(line.substr(0, line.find(": ")));
}
