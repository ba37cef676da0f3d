/*
 * Checks what two fault watches with different settings hear of the same run, in which sprites are
 * missing and a guarded call throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/FaultWatch.h"
#include "app/Game.h"
#include "config/tables/GeneralTables.h"
#include "core/ResManager.h"

using testing::ElementsAre;

namespace {

TEST(FaultWatch, TellsEachMissingFileOnceWithTheTableThatNamesIt) {
    Game game;
    GameCfgDataBase::readFrom([](std::string_view table) -> std::optional<std::string> {
        if (table != "CfgItems")
            return std::nullopt;
        // Three heading lines come before the data, so the row naming gold_coin is row 4, as the
        // expected message says.
        return "编号,名称,图标\nid,name,icon\nint,string,string\n1,金币,gold_coin\n2,玉石,diamond\n";
    });
    CfgItems::rows();
    std::vector<std::string> misses, everything;
    const FaultWatch watch(FaultWatch::Heed::Misses, [&](const std::string& fault) { misses.push_back(fault); });
    const FaultWatch strict(FaultWatch::Heed::Everything,
                            [&](const std::string& fault) { everything.push_back(fault); });

    // The repeated gold_coin must be told once. No table names nothing/coin, so its message ends
    // without a place.
    for (const char* name : {"UICommon/gold_coin", "UICommon/gold_coin", "UICommon/diamond", "nothing/coin"})
        ResManager::LoadUISprite(name);
    engine::guarded([] { throw std::runtime_error("a hook failed"); });

    EXPECT_THAT(
        misses,
        ElementsAre(
            R"(UIImgs/UICommon/gold_coin.svg is missing, named in GameConfig/CfgItems.csv, row 4, column "icon")",
            "UIImgs/nothing/coin.svg is missing"));
    // The two misses and the exception make three, while the watch for misses stays at two.
    EXPECT_EQ(everything.size(), 3);
    EXPECT_EQ(everything.back(), "the game threw: a hook failed");
}

}  // namespace
