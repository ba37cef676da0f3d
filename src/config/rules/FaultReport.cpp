#include "config/rules/FaultReport.h"

#include "config/ConfigError.h"
#include "engine/content/ContentError.h"

void FaultReport::fault(std::string_view place, std::string_view what) {
    lines.insert(fmt::format("{}: {}", place, what));
}

bool FaultReport::attempt(std::string_view place, const std::function<void()>& check) {
    try {
        check();
        return true;
    } catch (const engine::ContentError& error) {
        lines.insert(error.what());  // it knows its place better, and is then told once however many files reach it
    } catch (const ConfigError& error) {
        if (error.place().empty())
            fault(place, error.what());
        else
            lines.insert(error.what());  // a table's own fault, which every topic that reads the table meets
    } catch (const std::exception& error) {
        fault(place, error.what());
    }
    return false;
}
