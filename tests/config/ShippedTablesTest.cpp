/*
 * Loads every shipped table file through the list of known tables, and checks that a general
 * setting is the same row however it is reached.
 */
#include "config/AllTables.h"
#include "config/TableText.h"
#include "config/tables/GeneralTables.h"
#include "support/EngineTest.h"

namespace {

using ShippedTables = EngineTest;

TEST_F(ShippedTables, EveryFileBelongsToARecordAndLoads) {
    const std::vector<TableInfo> tables = allTables();
    for (const std::string& path : engine::Resources::get().list("GameConfig", TableText::kExtension)) {
        const auto table = std::ranges::find(tables, path.substr(path.find('/') + 1), &TableInfo::name);
        ASSERT_NE(table, tables.end()) << path;
        EXPECT_GT(table->load(), 0) << path;
    }
}

TEST_F(ShippedTables, GeneralSettingsReadByPositionOrByTextAreTheRowsOfThoseIds) {
    // Addresses are compared, so this must be the same object and not an equal copy. Positions
    // count from 0, hence 6 for id 7.
    EXPECT_EQ(&CfgCommon::rows().at(6), &CfgCommon::byId(7));
    EXPECT_EQ(&CfgCommon::rows().at(28), &CfgCommon::byId(29));
    EXPECT_EQ(CfgCommon::find(&CfgCommon::content, "闯关扣除体力"), &CfgCommon::byId(7));
}

}  // namespace
