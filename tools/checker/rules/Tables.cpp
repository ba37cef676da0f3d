// Every table has its record, and the sounds, sprites and models that its cells name exist.

#include "checker/Topics.h"
#include "config/AllTables.h"
#include "config/CsvReaderByString.h"
#include "engine/content/Resources.h"

using namespace engine;

namespace checker {
namespace {

constexpr int kNamesRow = 2;
constexpr int kFirstDataRow = 4;

/// A column whose cells name files. An empty cell or "0" names none.
struct FileColumn {
    std::string_view table;   ///< Empty for every table.
    std::string_view column;  ///< Or a part of the column's name.
    std::string_view folder;
    std::string_view extension;
};

constexpr FileColumn kFileColumns[] = {
    {"", "audio", "Audios", ".wav"},
    {"CfgSound", "resName", "Audios", ".wav"},
    {"CfgItems", "icon", "UIImgs/UICommon", ".svg"},
    {"CfgTalent", "icon", "UIImgs/UITalent", ".svg"},
    {"CfgCharacters", "headicon", "UIImgs/UICommon", ".svg"},
    {"CfgCharacters", "show_model", "Prefabs/Characters/MainRole", ".json"},
};

void requireFile(Report& report, const std::string& place, const std::string& path, std::string_view extension) {
    report.require(Resources::get().find(path, extension).has_value(), place, "there is no {}{}", path, extension);
}

void checkCells(Report& report, const ResourceFile& file, const CsvReaderByString& grid, int column,
                const FileColumn& rule) {
    for (int row = kFirstDataRow; row <= grid.RowCount(); ++row)
        if (const std::string_view cell = grid(row, column); !cell.empty() && cell != "0")
            requireFile(report, fmt::format("{}: row {}, {}", file.name, row, grid(kNamesRow, column)),
                        fmt::format("{}/{}", rule.folder, cell), rule.extension);
}

void checkTable(Report& report, const ResourceFile& file) {
    const std::string name = file.path.substr(file.path.rfind('/') + 1);
    const std::vector<TableInfo> tables = allTables();
    const auto table = std::ranges::find(tables, name, &TableInfo::name);
    if (!report.require(table != tables.end(), file.name, "no record reads this table"))
        return;

    const CsvReaderByString grid(file.read());
    for (int column = 1; column <= grid.ColCount(); ++column)
        for (const FileColumn& rule : kFileColumns)
            if ((rule.table.empty() || rule.table == name) && grid(kNamesRow, column).find(rule.column) != name.npos)
                checkCells(report, file, grid, column, rule);
}

}  // namespace

void checkTables(Report& report) {
    const Resources& resources = Resources::get();
    for (const std::string& path : resources.list("GameConfig", ".csv"))
        report.attempt(path + ".csv", [&] { checkTable(report, resources.find(path, ".csv").value()); });
}

}  // namespace checker
