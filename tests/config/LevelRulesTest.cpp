#include "config/SpoiledTables.h"
#include "config/rules/TableRules.h"

namespace {

/// One cell of a shipped table set to another text.
struct Cell {
    std::string_view table;
    int id;
    std::string_view column;
    std::string_view value;
};

/// Cells set together, and the one line that the checker tells of them; none at the edge that a rule still accepts.
struct Edge {
    std::vector<Cell> cells;
    std::string_view told;
};

class LevelRulesTest : public SpoiledTables {
protected:
    void spoil(const std::vector<Cell>& cells) {
        restore();
        for (const auto& [table, id, column, value] : cells)
            setCell(std::string(table), id, column, value);
    }
    static std::set<std::string> faults() {
        FaultReport report;
        checkTableRules(report);
        return report.faults();
    }
    void expectTold(const Edge& edge) {
        spoil(edge.cells);
        const std::set<std::string> told =
            edge.told.empty() ? std::set<std::string>() : std::set{fmt::format("GameConfig/{}", edge.told)};
        EXPECT_EQ(faults(), told) << edge.cells.front().table << " " << edge.cells.front().id << " "
                                  << edge.cells.front().column << " " << edge.cells.front().value;
        EXPECT_NO_THROW(requireTablesHoldTogether());  // the campaign's design is the checker's
    }
};

TEST_F(LevelRulesTest, TwoWavesInARowHoldAtMostTenOfAModelAndAsManyMonstersAsThereAreHpBars) {
    // Level 1 opens with 3 fist monkeys, and its second wave brings more of them and a bomber.
    const auto fists = [](std::string_view count) {
        return std::vector<Cell>{{"CfgMonsterPool", 2, "num_common", count}};
    };
    // Level 5 ends with two waves of 20, of one model to a group, and the 2 stragglers that may be left of the wave
    // before them: 42 HP bars, and one for each of the last wave's bosses.
    const auto crowd = [](std::string_view bosses) {
        return std::vector<Cell>{
            {"CfgMonsterPool", 10, "monster_commom", "2"}, {"CfgMonsterPool", 10, "num_common", "10"},
            {"CfgMonsterPool", 10, "monster_elite", "4"},  {"CfgMonsterPool", 10, "num_elite", "10"},
            {"CfgMonsterPool", 11, "monster_commom", "5"}, {"CfgMonsterPool", 11, "num_common", "10"},
            {"CfgMonsterPool", 11, "monster_elite", "6"},  {"CfgMonsterPool", 11, "num_elite", "10"},
            {"CfgMonsterPool", 11, "num_boss", bosses}};
    };
    const Edge edges[] = {
        {fists("7"), ""},
        {fists("8"), "CfgLevel.csv: id 1: wave 1 and the next can hold 11 of houzi_tushou, over 10"},
        {crowd("8"), ""},
        {crowd("9"), "CfgLevel.csv: id 5: wave 10 and the next need over 50 HP bars"},
    };
    for (const Edge& edge : edges)
        expectTold(edge);
}

TEST_F(LevelRulesTest, AMonsterRowThatNoWaveOfALevelBringsIsTold) {
    // A second spear monkey, row 47, of a model that the levels have: in no wave, what is set in it shows nowhere.
    const std::string& shipped = TableText::find("CfgMonsters")->text;
    const std::size_t start = shipped.find("\n2,") + 1;
    const std::string spearMonkey = shipped.substr(start, shipped.find('\n', start) - start);
    const auto addSecondSpearMonkey = [&] {
        replace("CfgMonsters", spearMonkey, spearMonkey + "\n47" + spearMonkey.substr(1));
    };
    const std::set<std::string> unused = {
        "GameConfig/CfgMonsters.csv: id 47: no wave of a level has this "
        "houzi_changqiang, though others of its model come"};
    addSecondSpearMonkey();
    EXPECT_EQ(faults(), unused);

    // Brought only by the escorts of level 11's boss, wave 25, it comes.
    setCell("CfgMonsterPool", 25, "monster_commom", "47");
    EXPECT_THAT(faults(), testing::IsEmpty());
    // In a group that counts none, it does not.
    restore();
    addSecondSpearMonkey();
    setCell("CfgMonsterPool", 25, "monster_elite", "47");
    EXPECT_EQ(faults(), unused);
}

}  // namespace
