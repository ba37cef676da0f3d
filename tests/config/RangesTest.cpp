// Every bound of the tables, both sides: the boundary that play holds, and the values that the game gives a meaning,
// are accepted; the first value beyond is refused at its cell, quoted as it is written, with its declaration's reason.

#include <algorithm>

#include "config/ConfigError.h"
#include "config/Declared.h"
#include "config/SpoiledTables.h"
#include "config/rules/TableRules.h"

namespace {

/// One cell of a shipped table.
struct Cell {
    // The bare name, with neither folder nor extension: placeOf adds "GameConfig/" and ".csv" for
    // the message, while setCell and refusalOf take it as it stands. refusalOf compares it for
    // equality with the table of each declaration, so another spelling finds no declaration.
    std::string_view table;
    // The id of the row as the faults print it, not its position: the cells of CfgSkillDash below
    // use 100 and those of CfgBuffMissileSpeed use 1200. In CfgCommon, where the column is "value"
    // throughout, the id alone tells one setting from another, and refusalOf compares it with the
    // declared row unless the declaration holds for every row.
    int id;
    // Spelled exactly as the declaration has it, even where it reads oddly, as in "cion_drop" or
    // "weight_commom". With a tidier spelling refusalOf would gather no lines, and a matcher made
    // of no lines matches nothing, so the refusals of that column would fail.
    std::string_view column;
};

/// A value beyond the range, and what the refusal says of it after the cell's place.
struct Refusal {
    // The full text put into the cell, kept as text because the refusal quotes it as written:
    // "-1e-1" has to come back as -1e-1 and not as -0.1. For a list it holds the other entries
    // too, as in "0|10|15|25|40", though the refusal then speaks of the 0 alone.
    std::string_view value;
    // The middle part of a fault line. refusalOf sets the place before it and the declared reason
    // after it, so the reason is not written here, and rewording it in the declarations leaves
    // this table valid. Where a value is truncated or held at a limit, both steps are in the text:
    // "0.5 is read as the whole number 0: 0 is below 1".
    std::string_view told;
};

/// The range of one column, seen in one cell.
struct Range {
    // One row stands for the column, so it has to be a row in which no other rule gets in the way
    // at the same cell. Where no single row will do, the column has two entries: "range" of
    // CfgMonsters is tried at its low end in row 1 and at its high end in row 2.
    Cell cell;
    // Holds the edges themselves and values with a meaning of their own, such as -1 for
    // "num_boss". A value may look out of range and still belong here because it is judged after
    // truncation: -0.5 in row 15 of CfgCommon is read as 0, which is not below 0, while -1 is
    // refused.
    std::vector<std::string_view> accepted;
    // May be empty, as for row 31 of CfgCommon, where values far to both sides are accepted; only
    // the first loop of the test then has work. One value may be listed twice with different
    // texts: 0 in row 32 of CfgCommon breaks both readings of the row, and each of the two lines
    // has to be told.
    std::vector<Refusal> refused;
};

// Changes one cell of the tables, runs the checker over them and picks out what it says. The
// tables are state shared with the checker, which is handed nothing but a report, so the order is
// fixed: first set, then faults, faultsAt or requireTablesHoldTogether. A result taken before a
// change says nothing about the tables after it.
class RangesTest : public SpoiledTables {
protected:
    // Leaves the tables as shipped but for this one cell, whatever an earlier step of the same
    // test had changed. Two calls in a row therefore do not add up: a test that needs two changed
    // cells calls set for the first and setCell for the second.
    void set(const Cell& cell, std::string_view value) {
        // Has to come before setCell, or it would undo the new value. Without it the last refused
        // value of one entry, such as 100.5 in row 3 of CfgCommon, would still stand while the
        // next cells are tried, and a check of the whole set of tables would fail for a cell that
        // is not under test.
        restore();
        // The table's name is converted by hand because a string_view does not turn into a
        // std::string implicitly. The value is passed on as text, so forms such as "3e9" or
        // "1|0.5|1" reach the table unchanged.
        setCell(std::string(cell.table), cell.id, cell.column, value);
    }
    // Runs the checker afresh on the tables as they are now, so it has to be called again after
    // each change. The result is a set: the lines come sorted, and a line told twice counts once.
    // It holds the faults of all the tables, not just those of the cell that was changed.
    static std::set<std::string> faults() {
        // A new report for each run, so that no fault found with an earlier value is carried into
        // this one.
        FaultReport report;
        // Collects the faults in the report, where requireTablesHoldTogether throws. That lets a
        // test look for one exact line among several.
        checkTableRules(report);
        // Returned by value, so the lines outlive the local report, which is destroyed here.
        return report.faults();
    }
    /// "GameConfig/CfgLevel.csv: id 1, column \"monster_range\"".
    static std::string placeOf(const Cell& cell) {
        // Has to match the start of the checker's lines to the letter, since it is used both as a
        // prefix in faultsAt and as the head of complete lines in the tests. The comma after the
        // id and the closing quote make the prefix exact: id 1 does not match id 1100, nor "life"
        // the column "life_up".
        return fmt::format("GameConfig/{}.csv: id {}, column \"{}\"", cell.table, cell.id, cell.column);
    }
    /// The faults told at the cell.
    static std::vector<std::string> faultsAt(const Cell& cell) {
        // Receives copies of the lines, as the set that they come from lives only to the end of
        // the next statement.
        std::vector<std::string> at;
        // Only lines that name the cell by id and column pass. Rules that judge a row as a whole
        // write "id 1: wave 1 and the next can hold 11 of houzi_tushou, over 10", with no column,
        // so such a line is dropped here even if the changed cell caused it.
        std::ranges::copy_if(faults(), std::back_inserter(at),
                             [&](const std::string& fault) { return fault.starts_with(placeOf(cell)); });
        // Empty when nothing is told at this cell, which is what the accepted values are held to;
        // faults may still exist elsewhere.
        return at;
    }
};

/// The cell of a list is written whole; its first value is the one at stake.
const Range kRanges[] = {
    // General settings; what the game reads as a whole number is judged as the whole number that it reads
    {{"CfgCommon", 3, "value"},
     {"0.01", "100"},
     {{"0", "0 must be above 0"}, {"100.5", "100.5 is above 100, the most"}}},
    {{"CfgCommon", 4, "value"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgCommon", 7, "value"},
     {"1", "30", "2147483520"},
     {{"0", "0 is below 1"}, {"0.5", "0.5 is not a whole number"}, {"4.5", "4.5 is not a whole number"}}},
    // Read as the game reads it: 3e9 is held at 2147483647, and -3e9 at -2147483648, each quoted as it is written.
    {{"CfgCommon", 8, "value"},
     {"1", "1.5", "2147483520", "2147483647", "3e9"},
     {{"0.5", "0.5 is read as the whole number 0: 0 is below 1"},
      {"-3e9", "-3e9 is read as the whole number -2147483648: -2147483648 is below 1"}}},
    {{"CfgCommon", 12, "value"}, {"1.01", "1.19"}, {{"1", "1 must be above 1"}, {"1.2", "1.2 must be below 1.2"}}},
    {{"CfgCommon", 21, "value"},
     {"43200"},
     {{"43199", "43199 is below 43200"}, {"43200.5", "43200.5 is above 43200, the most"}}},
    {{"CfgCommon", 11, "value"}, {"0", "1"}, {{"-0.1", "-0.1 is below 0"}, {"1.91", "1.91 is above 1, the most"}}},
    {{"CfgCommon", 25, "value"}, {"0", "1"}, {{"-0.1", "-0.1 is below 0"}, {"1.1", "1.1 is above 1, the most"}}},
    {{"CfgCommon", 15, "value"}, {"0", "-0.5", "1000000", "2147483520", "3e9"}, {{"-1", "-1 is below 0"}}},
    {{"CfgCommon", 16, "value"}, {"0", "1000000", "2147483520"}, {{"-1", "-1 is below 0"}}},
    {{"CfgCommon", 18, "value"}, {"0", "180", "2147483520"}, {{"-1", "-1 is below 0"}}},
    {{"CfgCommon", 19, "value"}, {"0", "1000000", "2147483520"}, {{"-60", "-60 is below 0"}}},
    {{"CfgCommon", 20, "value"},
     {"0", "1000000", "2147483520"},
     {{"-1.5", "-1.5 is read as the whole number -1: -1 is below 0"}}},
    {{"CfgCommon", 22, "value"},
     {"5", "1000000", "2147483520", "2147483647"},
     {{"0.9", "0.9 is read as the whole number 0: 0 is below 1"}}},
    {{"CfgCommon", 24, "value"}, {"0", "1000000", "2147483520"}, {{"-1", "-1 is below 0"}}},
    {{"CfgCommon", 29, "value"}, {"0", "25", "1000000", "2147483520"}, {{"-1", "-1 is below 0"}}},
    {{"CfgCommon", 30, "value"}, {"0", "1000000", "2147483520"}, {{"-1", "-1 is below 0"}}},
    {{"CfgCommon", 31, "value"}, {"-2147483648", "-3e9", "60", "1000000", "2147483520", "3e9"}, {}},
    // Row 32 is read both as seconds and as a whole weight, and each reading judges it.
    {{"CfgCommon", 32, "value"},
     {"1", "1.5", "1000000", "2147483520", "3e9"},
     {{"0", "0 must be above 0"},
      {"0", "0 is below 1"},
      {"0.5", "0.5 is read as the whole number 0: 0 is below 1"},
      {"-1", "-1 must be above 0"}}},
    {{"CfgCommon", 33, "value"}, {"0", "4", "2147483520"}, {{"-1", "-1 is below 0"}}},
    {{"CfgCharacters", 1, "life"}, {"1", "3000000", "2147483647"}, {{"0", "0 is below 1"}}},
    {{"CfgMonsters", 1, "life"}, {"1", "3000000", "2147483647"}, {{"0", "0 is below 1"}}},
    {{"CfgCharacters", 1, "critical"}, {"0", "1"}, {{"-0.1", "-0.1 is below 0"}, {"1.1", "1.1 is above 1, the most"}}},
    {{"CfgMonsters", 1, "critical"}, {"0", "1"}, {{"-0.1", "-0.1 is below 0"}, {"1.1", "1.1 is above 1, the most"}}},
    {{"CfgCharacters", 1, "cri_dmg"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgMonsters", 1, "cri_dmg"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgCharacters", 1, "move_speed"},
     {"0.01", "150", "1000"},
     {{"0", "0 must be above 0"}, {"1000.1", "1000.1 is above 1000, the most"}}},
    {{"CfgMonsters", 1, "move_speed"},
     {"0.01", "150", "1000"},
     {{"0", "0 must be above 0"}, {"1000.1", "1000.1 is above 1000, the most"}}},
    {{"CfgCharacters", 1, "range"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    // Row 1 keeps the crowd at its reach, so it may be no longer than any other row's.
    {{"CfgMonsters", 1, "range"}, {"0.01"}, {{"0", "0 must be above 0"}}},
    {{"CfgMonsters", 2, "range"}, {"1000000"}, {}},
    {{"CfgCharacters", 1, "att_rate"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgMonsters", 1, "att_rate"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSound", 1, "type"}, {"1", "2"}, {{"0", "0 is below 1"}, {"3", "3 is above 2, the most"}}},
    {{"CfgZGuideMask", 1, "ismask"}, {"0", "1"}, {{"-1", "-1 is below 0"}, {"2", "2 is above 1, the most"}}},
    {{"CfgZGuideMask", 1, "islight"}, {"0", "1"}, {{"-1", "-1 is below 0"}, {"2", "2 is above 1, the most"}}},
    {{"CfgZGuideMask", 1, "isstop"}, {"0", "1"}, {{"-1", "-1 is below 0"}, {"2", "2 is above 1, the most"}}},
    {{"CfgCharacters", 1, "attack"}, {"1", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgMonsters", 1, "attack"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgMonsters", 2, "unit_type"}, {"2", "3"}, {{"1", "1 is below 2"}, {"5", "5 is above 4, the most"}}},
    {{"CfgCharacters", 1, "view"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgStarUp", 1, "piece"}, {"1|10|15|25|40", "1000000|10|15|25|40"}, {{"0|10|15|25|40", "0 must be above 0"}}},
    {{"CfgStarUp", 1, "star"},
     {"0|0.04|0.08|0.13|0.18|0.25", "1000000|0.04|0.08|0.13|0.18|0.25"},
     {{"-0.1|0.04|0.08|0.13|0.18|0.25", "-0.1 is below 0"}}},
    {{"CfgTalentUpgrade", 1, "consume"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgTalent", 1, "lv_1"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgTalent", 1, "max_level"}, {"1", "20"}, {{"0", "0 is below 1"}, {"21", "21 is above 20, the most"}}},
    {{"CfgEquipmentEnhance", 1, "coinConsume"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgEquipmentEnhance", 1, "scrollConsume"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgEquipmentConvert", 1, "convert_num"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgEquipmentDrop", 1, "weight_commom"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgEquipmentDrop", 1, "weight_divine"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgEquipmentAddition", 1, "weight"}, {"1", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgEquipments", 1, "attack"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgEquipments", 1, "life"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgEquipments", 1, "part"}, {"1", "6"}, {{"0", "0 is below 1"}, {"7", "7 is above 6, the most"}}},
    {{"CfgEquipments", 1, "isuse"}, {"0", "1"}, {{"-1", "-1 is below 0"}, {"2", "2 is above 1, the most"}}},
    {{"CfgEquipments", 1, "quality"}, {"1", "6"}, {{"0", "0 is below 1"}, {"7", "7 is above 6, the most"}}},
    {{"CfgEquipmentConvert", 1, "quality"}, {"1", "6"}, {{"0", "0 is below 1"}, {"7", "7 is above 6, the most"}}},
    {{"CfgEquipmentDrop", 1, "quality_low"}, {"1", "6"}, {{"0", "0 is below 1"}, {"7", "7 is above 6, the most"}}},
    {{"CfgEquipmentDrop", 1, "quality_high"}, {"1", "6"}, {{"0", "0 is below 1"}, {"7", "7 is above 6, the most"}}},
    {{"CfgShopChest", 1, "coin_output"}, {"1", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgShopChest", 1, "diamond_output"}, {"1", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgShopChest", 1, "scroll_output"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgOfflineReward", 1, "coin_product"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgOfflineReward", 1, "scroll_product"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgOfflineReward", 1, "book_product"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgChapterReward", 1, "coin"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgChapterReward", 1, "diamond"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgQuest", 1, "coinreward"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgQuest", 1, "activereward"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgQuest", 1, "times"}, {"1", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgAchieve", 1, "coinreward"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgAchieve", 1, "yureward"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgAchieve", 1, "times"}, {"1", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgCheckIn", 1, "day"}, {"1", "7"}, {{"0", "0 is below 1"}, {"8", "8 is above 7, the most"}}},
    {{"CfgCheckIn", 1, "num"}, {"1", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgCheckIn", 1, "isfirstweek"}, {"0", "1"}, {{"-1", "-1 is below 0"}, {"2", "2 is above 1, the most"}}},
    {{"CfgLevelReward", 1, "coin"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgLevelReward", 1, "scroll"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgLevelReward", 1, "book"}, {"0", "1000000"}, {{"-1", "-1 is below 0"}}},
    {{"CfgLevelReward", 1, "equipment_times"}, {"0", "150"}, {{"-1", "-1 is below 0"}}},
    {{"CfgLevelReward", 1, "equip_chance"},
     {"0|0.5|1", "1|0.5|1"},
     {{"-0.1|0.5|1", "-0.1 is below 0"}, {"1.1|0.5|1", "1.1 is above 1, the most"}}},
    {{"CfgLevelReward", 1, "coin_chance"},
     {"0|1|1", "1|1|1"},
     {{"-0.1|1|1", "-0.1 is below 0"}, {"1.1|1|1", "1.1 is above 1, the most"}}},
    {{"CfgLevelReward", 1, "scroll_chance"},
     {"0|0.5|1", "1|0.5|1"},
     {{"-0.1|0.5|1", "-0.1 is below 0"}, {"1.1|0.5|1", "1.1 is above 1, the most"}}},
    {{"CfgLevelReward", 1, "book_chance"},
     {"0|0.5|1", "1|0.5|1"},
     {{"-0.1|0.5|1", "-0.1 is below 0"}, {"1.1|0.5|1", "1.1 is above 1, the most"}}},
    {{"CfgLevelReward", 1, "cion_drop"}, {"0|40|150", "1000000|40|150"}, {{"-1|40|150", "-1 is below 0"}}},
    {{"CfgLevelReward", 1, "scroll_drop"},
     {"0|2|6", "1000|2|6"},
     {{"-1|2|6", "-1 is below 0"}, {"1001|2|6", "1001 is above 1000, the most"}}},
    {{"CfgLevelReward", 1, "book_drop"}, {"0|3|10", "1000000|3|10"}, {{"-1|3|10", "-1 is below 0"}}},
    {{"CfgLevel", 1, "monster_range"},
     {"0|4", "500|4"},
     {{"-1|4", "-1 is below 0"}, {"501|4", "501 is above 500, the most"}}},
    {{"CfgLevel", 1, "monster_elite_range"},
     {"0|2", "500|2"},
     {{"-1|2", "-1 is below 0"}, {"501|2", "501 is above 500, the most"}}},
    // A passage (2) in the place that the shipped map builds as the first level is the map rules' to tell.
    {{"CfgLevelInfo", 1, "scene_type"}, {"1"}, {{"0", "0 is below 1"}, {"3", "3 is above 2, the most"}}},
    {{"CfgLevel", 1, "life_up"}, {"0.01", "6667", "3e+38"}, {{"0", "0 must be above 0"}}},
    {{"CfgLevel", 1, "att_up"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgMonsterPool", 1, "num_common"}, {"-1", "10"}, {{"-2", "-2 is below -1"}, {"11", "11 is above 10, the most"}}},
    {{"CfgMonsterPool", 1, "num_elite"}, {"-1", "10"}, {{"-2", "-2 is below -1"}, {"11", "11 is above 10, the most"}}},
    {{"CfgMonsterPool", 1, "num_boss"}, {"-1", "10"}, {{"-2", "-2 is below -1"}, {"11", "11 is above 10, the most"}}},
    {{"CfgAbility", 1100, "type"}, {"1", "4"}, {{"0", "0 is below 1"}, {"5", "5 is above 4, the most"}}},
    {{"CfgAbilityRandom", 1, "type"}, {"1", "4"}, {{"0", "0 is below 1"}, {"5", "5 is above 4, the most"}}},
    {{"CfgAbilityComb", 1, "type"}, {"1", "4"}, {{"0", "0 is below 1"}, {"5", "5 is above 4, the most"}}},
    {{"CfgAceSkill", 1, "rate"}, {"0", "0.01", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgAceSkill", 1, "times"}, {"10000", "0", "-1", "12"}, {{"10001", "10001 is above 10000, the most"}}},
    {{"CfgAceSkill", 1, "damage"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgMissile", 1, "speed"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillMelee", 1, "cool_time"}, {"0", "1000000", "45"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillMelee", 1, "dmg_trig"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillMelee", 1, "dmg_count"}, {"10000", "0", "-1", "12"}, {{"10001", "10001 is above 10000, the most"}}},
    {{"CfgSkillMelee", 1, "segment_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillDash", 100, "prepare_time"},
     {"0", "45", "600"},
     {{"-0.1", "-0.1 is below 0"}, {"-1e-1", "-1e-1 is below 0"}}},
    {{"CfgSkillDash", 100, "cool_time"}, {"0", "1000000", "45"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillDash", 100, "dash_distance"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillDash", 100, "dash_speed"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillDash", 100, "crash_area"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillDash", 100, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillCircleHit", 150, "prepare_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillCircleHit", 150, "cool_time"}, {"0", "1000000", "45"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillCircleHit", 150, "dmg_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillCircleHit", 150, "hit_radius"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillCircleHit", 150, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillSectorhit", 201, "prepare_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillSectorhit", 201, "cool_time"}, {"0", "1000000", "45"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillSectorhit", 201, "dmg_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillSectorhit", 201, "hit_radius"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    // The bear of row 204 carries the narrow warning, which every angle but the wide one shows.
    {{"CfgSkillSectorhit", 204, "hit_angle"},
     {"1", "360"},
     {{"0", "0 is below 1"}, {"361", "361 is above 360, the most"}}},
    {{"CfgSkillSectorhit", 201, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillShockWave", 250, "prepare_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillShockWave", 250, "cool_time"}, {"0", "1000000", "45"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillShockWave", 250, "wave_length"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillShockWave", 250, "wave_width"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillShockWave", 250, "wave_speed"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillShockWave", 250, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillAreaHit", 550, "prepare_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillAreaHit", 550, "cool_time"}, {"0", "1000000", "45"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillAreaHit", 550, "dmg_radius"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillAreaHit", 550, "waiting_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillAreaHit", 550, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillAreaHit", 550, "apply_num"}, {"0", "1000000", "25"}, {{"-1", "-1 is below 0"}}},
    {{"CfgSkillBigPinwheel", 450, "prepare_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillBigPinwheel", 450, "backward"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillBigPinwheel", 450, "cool_time"}, {"0", "1000000", "45"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillBigPinwheel", 450, "dmg_radius"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillBigPinwheel", 450, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillBigPinwheel", 450, "dmg_interval"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillBigPinwheel", 450, "last_time"}, {"0.01", "45", "600"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillBigPinwheel", 450, "track_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillBurstShoot", 350, "prepare_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillBurstShoot", 350, "backward"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillBurstShoot", 350, "cool_time"}, {"0", "1000000", "45"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillBurstShoot", 350, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillBurstShoot", 350, "range"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillBurstShoot", 350, "shoot_num"}, {"0", "1000000", "25"}, {{"-1", "-1 is below 0"}}},
    {{"CfgSkillBurstShoot", 350, "shoot_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillMultiShoot", 400, "prepare_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillMultiShoot", 400, "cool_time"}, {"0", "1000000", "45"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillMultiShoot", 400, "missile_num"},
     {"0", "49", "25"},
     {{"-1", "-1 is below 0"}, {"50", "50 is above 49, the most"}}},
    {{"CfgSkillMultiShoot", 400, "missile_angle"},
     {"0", "360"},
     {{"-1", "-1 is below 0"}, {"361", "361 is above 360, the most"}}},
    {{"CfgSkillMultiShoot", 400, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillThrowBomb", 300, "cool_time"}, {"0", "1000000", "45"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillThrowBomb", 300, "curve_distance"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillThrowBomb", 300, "dmg_radius"}, {"1", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgSkillThrowBomb", 300, "waiting_time"}, {"0", "45", "600"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgSkillThrowBomb", 300, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffAttackAddition", 50, "chance"},
     {"0", "1"},
     {{"-0.1", "-0.1 is below 0"}, {"1.1", "1.1 is above 1, the most"}}},
    {{"CfgBuffDot", 550, "last_time"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffDot", 550, "dmg_time"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffDot", 550, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffSlow", 950, "last_time"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffSlow", 950, "value"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgBuffMissileSpeed", 1200, "value"},
     {"-0.99", "-0.01"},
     {{"-1", "-1 must be above -1"}, {"0", "0 must be below 0"}}},
    {{"CfgBuffParalysis", 1400, "time"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffAddWave", 1, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffAddWave", 1, "chance"}, {"0", "1"}, {{"-0.1", "-0.1 is below 0"}, {"1.1", "1.1 is above 1, the most"}}},
    {{"CfgBuffAddWave", 1, "cd"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffAttackRateCri", 100, "last_time"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffAttackRateCri", 100, "value"},
     {"-0.99", "-0.01"},
     {{"-1", "-1 must be above -1"}, {"0", "0 must be below 0"}}},
    {{"CfgBuffBounce", 350, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffRangeBounce", 750, "value"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffCircleBall", 400, "radius"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgBuffCircleBall", 400, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffExplosionSprint", 600, "radius"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgBuffExplosionSprint", 600, "dmg_times"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffInvincibleSprint", 650, "last_time"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffInvincibleSprint", 650, "interval_time"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffRecoveryHp", 800, "rate"},
     {"0", "1"},
     {{"-0.1", "-0.1 is below 0"}, {"1.1", "1.1 is above 1, the most"}}},
    {{"CfgBuffRecoveryHp", 800, "value"},
     {"0", "1"},
     {{"-0.1", "-0.1 is below 0"}, {"1.1", "1.1 is above 1, the most"}}},
    {{"CfgBuffRecoveryHpLevel", 850, "value"},
     {"0", "1"},
     {{"-0.1", "-0.1 is below 0"}, {"1.1", "1.1 is above 1, the most"}}},
    {{"CfgBuffAttackUp", 200, "value"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffAttackUp", 200, "time"}, {"-1", "1000000"}, {{"-1.1", "-1.1 is below -1"}}},
    {{"CfgBuffAttackUpByLifeLimit", 250, "life_limit"},
     {"0", "1"},
     {{"-0.1", "-0.1 is below 0"}, {"1.1", "1.1 is above 1, the most"}}},
    {{"CfgBuffAttackUpByLifeLimit", 250, "value"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffAttackUpLife", 300, "life_reduce"}, {"0.01", "1000000"}, {{"0", "0 must be above 0"}}},
    {{"CfgBuffAttackUpLife", 300, "dmg_grow"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffAttackUpLife", 300, "max_grow"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffAttackRate", 150, "value"}, {"-0.99", "1000000", "1"}, {{"-1", "-1 must be above -1"}}},
    {{"CfgBuffCriticalRate", 450, "value"},
     {"0", "1"},
     {{"-0.1", "-0.1 is below 0"}, {"1.1", "1.1 is above 1, the most"}}},
    {{"CfgBuffCriticalUp", 500, "value"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffWeakCritical", 1000, "value"},
     {"0", "1"},
     {{"-0.1", "-0.1 is below 0"}, {"1.1", "1.1 is above 1, the most"}}},
    {{"CfgBuffKillBoss", 1100, "value"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffMaxHp", 700, "value"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffHpIncrease", 1050, "value"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffReduceDmg", 900, "value"}, {"0", "1000000", "1"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffSprintDistance", 1250, "value"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffLevelCoinUp", 1150, "value"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffChangeDmgTimes", 1450, "value"}, {"0", "1000000"}, {{"-0.1", "-0.1 is below 0"}}},
    {{"CfgBuffChangeTime", 1300, "value"}, {"-1", "1000000"}, {{"-2", "-2 is below -1"}}},
};

// Goes through kRanges and tries each value on its own, on tables that are otherwise as shipped.
// The two sides are checked differently: an accepted value must leave its own cell without any
// fault, while a refused one must bring one exact line, whatever else is told beside it. A new
// bound needs only a new entry in kRanges.
TEST_F(RangesTest, EachRangeAcceptsWhatPlayHoldsAndRefusesTheFirstValueBeyond) {
    // The names bind to the members of Range in the order of their declaration, so reordering
    // those members would change what each name means here.
    for (const auto& [cell, accepted, refused] : kRanges) {
        // Each value gets its own run of the checker, so a fault can be put down to that value
        // alone.
        for (const std::string_view value : accepted) {
            set(cell, value);
            // Asks about the cell and not about all faults, because a value can be within its
            // range and still break a rule between rows. LevelRulesTest shows one: 8 as
            // "num_common" in row 2 of CfgMonsterPool is below the most of 10, yet two waves
            // together then hold 11 of one model. EXPECT lets the loop go on after a failure, so
            // one run names all the cells that fail.
            EXPECT_THAT(faultsAt(cell), testing::IsEmpty()) << placeOf(cell) << " " << value;
        }
        // A value listed twice is set and checked twice, once for each text, so neither reading
        // can hide behind the other.
        for (const auto& [value, told] : refused) {
            set(cell, value);
            // Contains compares whole lines. For 1.2 in row 12 of CfgCommon the line is
            // GameConfig/CfgCommon.csv: id 12, column "value": 1.2 must be below 1.2: and then the
            // reason of a declaration of that column for row 12 or for every row. A column without
            // such a declaration fails here, since refusalOf then has no line to offer. Other
            // faults that the value causes do no harm.
            EXPECT_THAT(faults(), testing::Contains(refusalOf(placeOf(cell), cell.table, cell.id, cell.column, told)))
                << placeOf(cell) << " " << value;
        }
    }
}

// The values that a designer may mean, each as the game plays it, start the game.
TEST_F(RangesTest, TheGameStartsWithTheValuesThatItGivesAMeaning) {
    // Partly the same cells as in kRanges, but asked a harder question: not whether the cell is
    // free of faults, but whether the start goes through with it. Some cells are tried only here,
    // such as "talent_output" of CfgShopChest and "life" in row 41 of CfgMonsters. Each pair
    // stands alone, so two values of one cell, like 0 and 25 for "missile_num", are two entries.
    const std::pair<Cell, std::string_view> sound[] = {
        {{"CfgSkillMultiShoot", 400, "missile_num"}, "0"},  // a single arrow
        {{"CfgSkillMultiShoot", 400, "missile_num"}, "25"},
        {{"CfgSkillBurstShoot", 350, "shoot_num"}, "0"},  // no bullet
        {{"CfgSkillBurstShoot", 350, "shoot_num"}, "25"},
        {{"CfgSkillAreaHit", 550, "apply_num"}, "25"},
        {{"CfgShopChest", 1, "talent_output"}, "0"},  // an empty box, which is never paid for
        {{"CfgShopChest", 1, "talent_output"}, "-1"},
        {{"CfgShopChest", 1, "scroll_output"}, "0"},
        {{"CfgBuffAttackRate", 150, "value"}, "1"},  // twice as fast
        {{"CfgBuffReduceDmg", 900, "value"}, "1"},   // no damage from a hit
        {{"CfgMonsters", 41, "life"}, "3000000"},    // a boss
        {{"CfgMonsters", 1, "move_speed"}, "150"},
        {{"CfgAceSkill", 1, "times"}, "12"},
        {{"CfgLevelReward", 1, "equipment_times"}, "150"},
        {{"CfgSkillDash", 100, "cool_time"}, "45"},
        {{"CfgSkillBigPinwheel", 450, "last_time"}, "45"},
        {{"CfgTalentUpgrade", 2, "consume"}, "0"},  // a free storey
        {{"CfgCommon", 8, "value"}, "1.5"},         // read as 1 second
        {{"CfgCommon", 8, "value"}, "3e9"},         // held at 2147483647 seconds
        {{"CfgCommon", 22, "value"}, "2147483647"},
        // The held monster is killed where it stands, however long its wind-up or wait.
        {{"CfgSkillDash", 100, "prepare_time"}, "600"},
        {{"CfgSkillMelee", 1, "dmg_trig"}, "600"},
        {{"CfgSkillSectorhit", 201, "prepare_time"}, "600"},
        {{"CfgSkillBigPinwheel", 450, "last_time"}, "600"},
        {{"CfgAceSkill", 1, "rate"}, "0"},                   // every hit of the ultimate falls in one frame
        {{"CfgEquipmentConvert", 1, "convert_num"}, "0"},    // the resolve button disables itself
        {{"CfgEquipmentEnhance", 1, "scrollConsume"}, "0"},  // a strengthening that takes no scroll
        {{"CfgTalent", 1, "lv_1"}, "0"},                     // a first level that gains nothing yet
        {{"CfgLevel", 2, "att_up"}, "0"},                    // monsters that do no harm
    };
    // Each pair is tried on tables put back by set, so the values are never combined: that the
    // game starts with each of them does not show that it starts with all of them together.
    for (const auto& [cell, value] : sound) {
        set(cell, value);
        // Calls the start's own check because the list of faults does not settle this:
        // LevelRulesTest has tables for which checkTableRules tells a fault and
        // requireTablesHoldTogether still does not throw. Unlike faultsAt, this also fails when
        // the value makes the start refuse some other cell.
        EXPECT_NO_THROW(requireTablesHoldTogether()) << placeOf(cell) << " " << value;
    }
}

// What the game reads as a whole number and divides by is refused at start when it truncates to 0.
TEST_F(RangesTest, TheGameRefusesASettingThatItTruncatesToADivisorOfZero) {
    set({"CfgCommon", 8, "value"}, "0.5");
    // The value is above 0 as written, so only a check made after truncation can refuse it. The
    // exception has to be a BrokenTable; another type fails the test. The expected text stops
    // before the limit and its reason, so rewording those does not touch this test, while the
    // place and the value read are held fast.
    EXPECT_THAT([] { requireTablesHoldTogether(); },
                testing::ThrowsMessage<BrokenTable>(testing::HasSubstr(
                    "GameConfig/CfgCommon.csv: id 8, column \"value\": 0.5 is read as the whole number 0")));
}

// Row 32 is the skills' base weight too, read as a whole number: 0.5 is 0, and with row 33 at 0 no skill could ever
// be drawn, so a run would have no skill screen.
TEST_F(RangesTest, ASettingReadTwoWaysIsJudgedByBoth) {
    set({"CfgCommon", 33, "value"}, "0");
    // setCell and not set, which would restore the tables first and so take back the 0 just put in
    // row 33.
    setCell("CfgCommon", 32, "value", "0.5");
    // Here the expected text runs on into the reason, because the reason shows which reading
    // refused the value. Read as seconds, 0.5 is above 0 and passes; read as a whole number it is
    // 0, below the least of 1. Without the reason the test could not tell that the weight's
    // declaration spoke.
    EXPECT_THAT([] { requireTablesHoldTogether(); },
                testing::ThrowsMessage<BrokenTable>(testing::HasSubstr(
                    "id 32, column \"value\": 0.5 is read as the whole number 0: 0 is below 1: the same row read as a "
                    "whole number: a skill's weight")));
}

// Tries the form of the cell from both sides: the letters zj, then a number from 1 to 20. The
// accepted names only have to be free of the fault about the form, the broken ones have to bring
// it, and an empty cell has a wording of its own.
TEST_F(RangesTest, AChapterPictureIsNumberedWithinItsFolders) {
    // One cell for the whole test. The lambda below captures it by reference and builds the place
    // from it, so pointing it at another row changes the expected lines along with it.
    const Cell icon = {"CfgLevel", 1, "chapter_icon"};
    // Makes the complete line for a value, as Contains compares lines for equality and not by
    // their beginning. Both loops use it, which matters for the first: a line that is merely
    // absent would prove nothing if its wording were out of date, and the second loop shows that
    // this very wording is told.
    const auto shapeFault = [&](std::string_view value) {
        // The value is quoted as it stands in the cell, so "zj" without a number appears as "zj"
        // in the line.
        return fmt::format("{}: expected zj and a number from 1 to 20, not \"{}\"", placeOf(icon), value);
    };
    // Both ends of the range, and 9 and 10 where the number goes from one digit to two.
    for (const std::string_view value : {"zj1", "zj9", "zj10", "zj20"}) {
        set(icon, value);
        // Rules out this one line instead of asking for no faults at all, so a fault of another
        // kind, at this cell or elsewhere, does not fail the test of the form.
        EXPECT_THAT(faults(), testing::Not(testing::Contains(shapeFault(value)))) << value;
    }
    // The first number below the range, the first above it, no number at all, and a number after
    // the wrong letters.
    for (const std::string_view value : {"zj0", "zj21", "zj", "z1"}) {
        set(icon, value);
        // The letters and the number are refused with the same words, so only the quoted value
        // tells the four cases apart.
        EXPECT_THAT(faults(), testing::Contains(shapeFault(value))) << value;
    }
    set(icon, "");
    // The empty cell is told by a line that quotes no value, so shapeFault cannot be used for it
    // and the line is built here.
    EXPECT_THAT(faults(), testing::Contains(
                              fmt::format("{}: is empty, but has to be zj and a number from 1 to 20", placeOf(icon))));
}

}  // namespace
