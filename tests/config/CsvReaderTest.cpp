/*
 * Reads small CSV texts with CsvReaderByString and compares either the whole grid of cells or the
 * start of the ConfigError that a broken text or a bad place raises. Good and broken texts both go
 * through gridOf, which asks for the cells one by one, with rows and columns counted from 1.
 */
#include <gmock/gmock.h>

#include "config/ConfigError.h"
#include "config/CsvReaderByString.h"

using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

using Grid = std::vector<std::vector<std::string>>;

Grid gridOf(std::string_view text) {
    const CsvReaderByString csv(text);
    Grid grid(csv.RowCount());
    // ColCount takes no row, so each row gets as many cells: "a,b\n\nc" gives three rows of 2, the
    // missing cells empty.
    for (int row = 1; row <= csv.RowCount(); ++row)
        for (int col = 1; col <= csv.ColCount(); ++col)
            grid[row - 1].emplace_back(csv(row, col));
    return grid;
}

auto failsWith(const char* message) {
    return ThrowsMessage<ConfigError>(StartsWith(message));
}

TEST(CsvReader, SplitsLinesAndCells) {
    // A break inside quotes stays in its cell and comes back as \r\n, even when written as \n.
    const std::pair<const char*, Grid> cases[] = {
        {"", {}},
        {"a\nb\r\nc\rd\n", {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"a,b\n\nc", {{"a", "b"}, {"", ""}, {"c", ""}}},
        {"a,b,\nc,,", {{"a", "b", ""}, {"c", "", ""}}},  // a comma at the end of a line makes an empty cell
        {R"("a,b",c)", {{"a,b", "c"}}},
        {R"(",",",,")", {{",", ",,"}}},
        {R"("a""b","""q""")", {{R"(a"b)", R"("q")"}}},
        {R"("a"",b")", {{R"(a",b)"}}},
        {"\"one\ntwo\",x\ny", {{"one\r\ntwo", "x"}, {"y", ""}}},
        {R"("",a""b)", {{R"("")", R"(a""b)"}}},
    };
    for (const auto& [text, grid] : cases)
        EXPECT_EQ(gridOf(text), grid) << text;
}

TEST(CsvReader, SaysWhereQuotesAreBroken) {
    EXPECT_THAT([] { gridOf("a\n\"b\nc"); }, failsWith("CSV文件的格式有错误 (row 2"));
    EXPECT_THAT([] { gridOf("a\nx,\"b\"c"); }, failsWith("数据格式有问题 (row 2, column 2"));
}

TEST(CsvReader, RefusesPlacesOutsideTheGrid) {
    const CsvReaderByString csv("a,b\nc");
    EXPECT_THAT([&] { csv(0, 1); }, failsWith("行数不能小于0"));
    EXPECT_THAT([&] { csv(3, 1); }, failsWith("没有当前行的数据"));
    EXPECT_THAT([&] { csv(1, 0); }, failsWith("列数不能小于0"));
    EXPECT_THAT([&] { csv(1, 3); }, failsWith("没有当前列的数据"));
    // -1 passes as a maximum row, while 0 does not.
    EXPECT_NO_THROW(csv.CheckMaxRowValid(-1));
    EXPECT_NO_THROW(csv.CheckMaxColValid(2));
    EXPECT_THAT([&] { csv.CheckMaxRowValid(0); }, failsWith("行数不能等于0或小于-1"));
    EXPECT_THAT([&] { csv.CheckMaxColValid(3); }, failsWith("没有当前列的数据"));
}

}  // namespace
