/*
 * Feeds CSV texts from memory to the config table loader and checks the rows, the lookups and the
 * error messages that come out. The fixture installs a reader that hands out its own text, and the
 * first access to Sample, such as byId, find or rows, makes the loader call it. Later accesses
 * share the rows already loaded until serve installs a reader again. So a test that needs other
 * content has to call serve before it touches Sample.
 */
#include <random>

#include "config/Table.h"
#include "engine/base/Log.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using Ints = std::vector<int>;

// Covers text, a float, a 64-bit number and lists one to three levels deep. The id column is not
// declared here; it comes with Table<Sample>.
struct Sample : Table<Sample> {
    std::string name;
    float rate = 0;
    std::int64_t big = 0;
    Ints ints;
    std::vector<float> floats;
    std::vector<std::string> texts;
    std::vector<Ints> pairs;
    std::vector<std::vector<Ints>> deep;
    TABLE_COLUMNS(Sample, name, rate, big, ints, floats, texts, pairs, deep)
};

// Row 1 holds titles, row 2 the column names, row 3 the types, and data starts in row 4. Columns
// need not follow the order of the fields: name stands before id here.
constexpr const char* kEveryType =
    "titles\nname,id,rate,big,ints,floats,texts,pairs,deep\ntypes\n"
    "\"a,b\",07,-0.5,9000000000,7|8|9,1.5,x||y,1&2|3,1_2&5|6|7_8\n"
    ",3, 2 ,0,7,1|2,,4,1_2&5\n";

class TableLoader : public EngineTest {
protected:
    TableLoader() { serve(kEveryType); }

    // The reader captures the fixture, not the text, so assigning to text alone changes what the
    // next read returns. nullopt plays a file that does not exist. Calling this again also makes
    // the next access load afresh, even after a successful load.
    void serve(std::optional<std::string> csv) {
        text = std::move(csv);
        GameCfgDataBase::readFrom([this](std::string_view) { return ++reads, text; });
    }

    std::optional<std::string> text;
    int reads = 0;
};

TEST_F(TableLoader, ConvertsEachColumnByItsFieldsType) {
    const Sample& first = Sample::byId(7);
    EXPECT_EQ(first.name, "a,b");
    EXPECT_EQ(first.rate, -0.5f);
    EXPECT_EQ(first.big, 9'000'000'000);
    EXPECT_THAT(first.ints, ElementsAre(7, 8, 9));
    EXPECT_THAT(first.floats, ElementsAre(1.5f));
    EXPECT_THAT(first.texts, ElementsAre("x", "", "y"));
    // The cell is 1&2|3, where | separates the inner lists and & their numbers. The 3 without an &
    // is expected as an empty list, not as {3}.
    EXPECT_EQ(first.pairs, (std::vector<Ints>{{1, 2}, {}}));
    // One level deeper, _ separates the numbers. In 1_2&5|6|7_8 the 5 is kept as {5}, while the 6,
    // alone in its group, becomes an empty list.
    EXPECT_EQ(first.deep, (std::vector<std::vector<Ints>>{{{1, 2}, {5}}, {Ints{}}, {{7, 8}}}));

    const Sample& second = Sample::byId(3);
    EXPECT_EQ(second.rate, 2);
    // An empty text cell gives one empty string, not an empty list.
    EXPECT_THAT(second.texts, ElementsAre(""));
    // The same 1_2&5 as in the first row, but here it is the whole cell, and the 5 is expected to
    // give an empty list.
    EXPECT_EQ(second.deep, (std::vector<std::vector<Ints>>{{{1, 2}, {}}}));
}

TEST_F(TableLoader, ReadsOnceAndSharesItsRowsInFileOrder) {
    // Pointers to the shared rows, 7 before 3 as in the text; sorting by id would fail here.
    EXPECT_THAT(GameCfgDataBase::GetConfigDatas<Sample>(), ElementsAre(Sample::find(7), Sample::find(3)));
    EXPECT_EQ(Sample::find(&Sample::name, "a,b"), &Sample::rows().front());
    EXPECT_THAT(Sample::where([](const Sample& row) { return row.rate > 0; }), ElementsAre(Sample::find(3)));
    EXPECT_EQ(Sample::find(4), nullptr);
    // find answers an unknown id with null, byId throws. The same error is caught as MissingRow
    // further down, so that type has to remain a ConfigError.
    EXPECT_THAT([] { Sample::byId(4); },
                ThrowsMessage<ConfigError>("GameConfig/Sample.csv: no this config (Sample has no row 4)"));
    EXPECT_EQ(reads, 1);
}

TEST_F(TableLoader, ToleratesMissingColumnsShortTitlesAndNoRows) {
    serve("titles\nid,name\n\n1,\n");
    EXPECT_EQ(Sample::byId(1).name, "");
    EXPECT_TRUE(Sample::byId(1).ints.empty());
    // No rows is a valid result for an empty text, for an unknown column with no data below it,
    // and for a table without an id column, even though its row 4 holds a cell.
    for (const char* empty : {"", "\nid,unknown\n\n", "\nname\n\nno id\n"}) {
        serve(empty);
        EXPECT_TRUE(Sample::rows().empty()) << empty;
    }
}

TEST_F(TableLoader, NamesTableRowColumnAndCellOfAFault) {
    // Surplus cells are reported at the first of them: 1,2,3, makes 4 cells against 2 names, so
    // column 3 with cell "3" is named. The remark about commas at the end appears only if the
    // surplus cells are all empty. One line break after the last row is fine; a second makes a
    // blank line.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "there is no such file"},
        {"\nid,rate\n\n1,fast", R"(not a number (row 4, column 2 "rate", cell "fast"))"},
        {"\nid,rate\n\n1,nan", R"(not a number (row 4, column 2 "rate", cell "nan"))"},
        {"\nid\n\n1\n\n2", "a blank line (row 5)"},
        {"\nid,rate\n\n1,2\n\n", "a blank line (row 5)"},
        // Cells beyond those that row 2 names: commas at the end of the line, or one too many inside it
        {"\nid,rate\n\n1,2\n2,3,\n3,4",
         "3 cells, more than the 2 that row 2 names, as a comma at the end of the line makes (row 5, column 3)"},
        {"\nid,rate\n\n1,2,,",
         "4 cells, more than the 2 that row 2 names, as 2 commas at the end of the line make (row 4, column 3)"},
        {"\nid,rate\n\n1,2,3", R"(3 cells, more than the 2 that row 2 names (row 4, column 3, cell "3"))"},
        {"\nid,rate\n\n1,2,3,", R"(4 cells, more than the 2 that row 2 names (row 4, column 3, cell "3"))"},
        {"\nid,name\n\n1,a,b", R"(3 cells, more than the 2 that row 2 names (row 4, column 3, cell "b"))"},
        {"a,b\nid\n\n1", R"(2 cells, more than the 1 that row 2 names (row 1, column 2, cell "b"))"},
        {"\nid,\n\n1,2", "a column without a name (row 2, column 2)"},
        // Fewer cells than row 2 names: the last one deleted, one in mid-line, or all but the first
        {"\nid,name,death_audio\n\n1,a,b\n2,c",
         "2 cells, fewer than the 3 that row 2 names: a cell is missing, or the comma before it (row 5)"},
        {"\nid,rate,name,ints\n\n1,2,a,3\n2,b,4",
         "3 cells, fewer than the 4 that row 2 names: a cell is missing, or the comma before it (row 5)"},
        {"\nid,rate\n\n1",
         "1 cell, fewer than the 2 that row 2 names: a cell is missing, or the comma before it (row 4)"},
        // Numbers: empty, too large for the field, or not a number at all
        {"\nid,rate\n\n1,", R"(is empty, but has to be a number (row 4, column 2 "rate"))"},
        {"\nid\n\n1.5", R"(not a whole number (row 4, column 1 "id", cell "1.5"))"},
        {"\nid\n\n2147483648",
         R"(is too large for a whole number, which goes up to 2147483647 (row 4, column 1 "id", cell "2147483648"))"},
        {"\nid\n\n-2147483649",
         R"(is too small for a whole number, which goes down to -2147483648 (row 4, column 1 "id", cell "-2147483649"))"},
        {"\nid,big\n\n1,9223372036854775808",
         R"(is too large for a whole number, which goes up to 9223372036854775807 (row 4, column 2 "big", cell "9223372036854775808"))"},
        {"\nid,ints\n\n1,7||9",
         R"(element 2 of 3 is empty, but has to be a whole number (row 4, column 2 "ints", cell "7||9"))"},
        {"\nid,ints\n\n1,7|3000000000",
         R"(element 2 of 2 is too large for a whole number, which goes up to 2147483647 (row 4, column 2 "ints", cell "7|3000000000"))"},
        {"\nid,ints\n\n1,7|x", R"(element 2 of 2 is not a whole number (row 4, column 2 "ints", cell "7|x"))"},
        {"\nid,pairs\n\n1,1&&2",
         R"(element 2 of 3 is empty, but has to be a whole number (row 4, column 2 "pairs", cell "1&&2"))"},
        // The row and the column themselves
        {"\nid\n\n1\n01", R"(an earlier row has the same id (row 5, column 1 "id", cell "01"))"},
        {"\nid,Name\n\n1,x", R"(row 2 names no field of this table for the column (row 4, column 2 "Name", cell "x"))"},
        {"\nid\n\n\"1", "CSV文件的格式有错误 (row 4: a quote is never closed)"},
    };
    for (const auto& [csv, message] : cases) {
        serve(csv);
        // StrEq pins the whole message, file name included, so rewording an error means changing
        // its case above.
        EXPECT_THAT([] { Sample::rows(); },
                    ThrowsMessage<BrokenTable>(testing::StrEq(std::string("GameConfig/Sample.csv: ") + message)))
            << csv.value_or("no file");
    }
}

TEST_F(TableLoader, RefusesACellThatTheCodeTakesApartByWhatItHoldsOrThatItIsEmpty) {
    // refuse quotes the cell it is given, not the one in the row: this row's name is empty, yet
    // the first case reports "z".
    const Sample& row = Sample::byId(3);
    const std::pair<const char*, const char*> cases[] = {
        {"z", R"(GameConfig/Sample.csv: id 3, column "name": expected zj and a number, not "z")"},
        {"", R"(GameConfig/Sample.csv: id 3, column "name": is empty, but has to hold zj and a number)"},
    };
    for (const auto& [cell, message] : cases)
        EXPECT_THAT([&] { row.refuse("name", cell, "zj and a number"); },
                    ThrowsMessage<BadCell>(testing::StrEq(message)));
}

TEST_F(TableLoader, AMissingRowAndABrokenTableBothGoPastTheGuardOfAHook) {
    EXPECT_THAT([] { engine::guarded([] { Sample::byId(4); }); },
                ThrowsMessage<MissingRow>("GameConfig/Sample.csv: no this config (Sample has no row 4)"));
    serve("\nid\n\nx");
    EXPECT_THROW(engine::guarded([] { Sample::rows(); }), BrokenTable);
    EXPECT_THAT(takeExceptions(), ElementsAre());
}

TEST_F(TableLoader, TellsWhereALoadedTableHoldsAText) {
    const auto holding = [](std::string_view wanted) {
        return GameCfgDataBase::findText([&](std::string_view text) { return text == wanted; });
    };
    EXPECT_EQ(holding("y"), std::nullopt);  // before the table is loaded
    // Called only to load the table, since findText does not do so itself. The "y" found next is
    // one element of x||y, so list elements are tested singly.
    Sample::rows();
    EXPECT_EQ(holding("y"), R"(GameConfig/Sample.csv, row 4, column "texts")");
    EXPECT_EQ(holding("a,b"), R"(GameConfig/Sample.csv, row 4, column "name")");
    EXPECT_EQ(holding("7"), std::nullopt);  // a number is no text
}

TEST_F(TableLoader, KeepsNothingOfAFailedLoad) {
    serve("\nid\n\n1\nx");
    EXPECT_THROW(Sample::rows(), ConfigError);
    // Set without serve, which would bring a new load by itself; the failed load alone has to
    // leave the table open to another read. Row 4 was good before row 5 failed, and its id 1 must
    // not survive.
    text = "\nid\n\n2";
    EXPECT_EQ(Sample::find(1), nullptr);
    EXPECT_NE(Sample::find(2), nullptr);
}

/// Any other exception fails the test; under the sanitizers, so does any stray read.
TEST_F(TableLoader, AnswersRandomAndMutatedTextsWithRowsOrItsOwnError) {
    // Repetition sets the odds: quotes and commas each fill 3 of the 24 places.
    constexpr std::string_view kAlphabet = "\"\"\",,,\r\n\n||&_-.e019 id\xE4\xFF";
    std::mt19937 random(1);
    const auto anyByte = [&] { return random() % 16 ? kAlphabet[random() % kAlphabet.size()] : char(random()); };

    int loadedTables = 0, refusedTables = 0;
    for (int round = 0; round < 20'000; ++round) {
        const bool fromNothing = round % 4 == 0;
        std::string csv = fromNothing ? "" : kEveryType;
        // The 1 added to the size allows edits at the very end and avoids a modulo by zero on an
        // empty text. An edit removes at most one byte and inserts up to two copies of another.
        for (auto edits = 1 + random() % (fromNothing ? 60 : 4); edits > 0; --edits)
            csv.replace(random() % (csv.size() + 1), random() % 2, random() % 3, anyByte());
        serve(csv);
        try {
            for (const Sample& row : Sample::rows())
                ASSERT_TRUE(Sample::find(row.id) == &row) << csv;
            ++loadedTables;
        } catch (const ConfigError&) {
            ++refusedTables;
        }
    }
    // Both outcomes have to be common, or the loop could pass by refusing nearly everything.
    EXPECT_GT(loadedTables, 1000);
    EXPECT_GT(refusedTables, 1000);
}

}  // namespace
