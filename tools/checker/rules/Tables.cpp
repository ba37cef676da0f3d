// Every table has its record. That the files which its cells name are there is a rule of the tables themselves,
// which the game runs too (config/rules/NamedFiles.cpp).

#include "checker/Topics.h"
#include "config/AllTables.h"
#include "engine/content/Resources.h"

using namespace engine;

namespace checker {
namespace {

void checkTable(Report& report, const ResourceFile& file) {
    const std::string name = file.path.substr(file.path.rfind('/') + 1);
    const std::vector<TableInfo> tables = allTables();
    const auto table = std::ranges::find(tables, name, &TableInfo::name);
    report.require(table != tables.end(), file.name, "no record reads this table");
}

}  // namespace

void checkTables(Report& report) {
    const Resources& resources = Resources::get();
    for (const std::string& path : resources.list("GameConfig", ".csv"))
        report.attempt(path + ".csv", [&] { checkTable(report, resources.find(path, ".csv").value()); });
}

}  // namespace checker
