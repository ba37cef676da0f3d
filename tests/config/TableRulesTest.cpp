/*
 * Spoils the shipped tables a cell or a row at a time and pins the lines that the table rules
 * tell, and which of those faults also stop the game from starting. checkTableRules gathers its
 * faults in a report, while requireTablesHoldTogether throws BrokenTable, and several tests run
 * both on the same spoiled tables. The changes pile up in the fixture: `spoil` first goes back to
 * the shipped tables and then makes its one change, so a test that needs more calls setCell after
 * it. Expected lines are written without the folder "GameConfig/", which the tests put in front.
 */
#include "config/ConfigError.h"
#include "config/Declared.h"
#include "config/SpoiledTables.h"
#include "config/rules/TableRules.h"

namespace {

/// One cell of a shipped table set to another text, or with an empty column its whole row taken out.
struct Spoil {
    // The bare name, without folder and extension. The views in this struct point at string
    // literals, so copying a case copies no text and nothing can dangle.
    std::string_view table;
    // Matched as text against the first cell of each data row, so it is the id as written in the
    // shipped file, even where the change is to the id itself.
    int id;
    // A name from the second row of the file. setCell does not complain about an id or a column
    // that it cannot find: the table then keeps its content, and the case shows it by the missing
    // line.
    std::string_view column;
    // The text as it would stand in the file. An empty value blanks the cell; it takes the row out
    // only when the column is empty too, and then it is not read.
    std::string_view value;
};

/// A spoil and the line that tells it. `alsoTold` is a second fault that the spoil makes, of its own, in another table.
struct Case {
    Spoil spoil;
    // Without the leading "GameConfig/". Some tests compare it as the whole line, and the one
    // about ranges as the part before the reason.
    std::string_view line;
    // Empty by default, so a case with a single fault leaves it off, and the loops take an empty
    // text to mean that no second line may appear.
    std::string_view alsoTold = {};
};

class TableRulesTest : public SpoiledTables {
protected:
    // Starts from the shipped tables each time, so in a loop the change of one case cannot leak
    // into the next. For the same reason a second call undoes the first: changes that belong
    // together go through setCell after one call of this.
    void spoil(const Spoil& change) {
        restore();
        setCell(std::string(change.table), change.id, change.column, change.value);
    }
    // The report is made anew on each call, so calling this twice on the same tables does not add
    // up faults. The result is a set, in which the order of the rules plays no part.
    static std::set<std::string> faults() {
        FaultReport report;
        checkTableRules(report);
        return report.faults();
    }
};

// Both ways in must accept the shipped tables. The tests below compare against exact sets, so a
// fault that is there before any spoil would fail them as well.
TEST_F(TableRulesTest, TheShippedTablesHoldTogether) {
    EXPECT_THAT(faults(), testing::IsEmpty());
    EXPECT_NO_THROW(requireTablesHoldTogether());
}

// A broken row can upset many rules, and the reader of the report should see the cause alone.
// Without the hero's row, for instance, the ids of CfgCharacters no longer start at 1, yet only
// the missing row is told. `alsoTold` is for a fault that stands on its own in a second check, not
// for a consequence of this kind.
TEST_F(TableRulesTest, EachRuleTellsItsSpoiledRowAndNothingThatFollowsFromIt) {
    // A gap is told at the first row that is out of step: with row 5 of CfgLevel taken out, the
    // line names id 6. A fault between two cells is told at one of them, which need not be the
    // changed one: raising the value of CfgCommon 33 to 1000 is told at id 32. Making the first
    // gift's part 2 gives two lines, since it is no longer a weapon and its icon is now looked for
    // among the hats.
    const Case cases[] = {
        // The rows that the code names, and ids without a gap
        {{"CfgCharacters", 1, "", ""}, "CfgCharacters.csv: id 1: missing, but the game needs it for the hero"},
        {{"CfgCommon", 22, "", ""}, "CfgCommon.csv: id 22: missing, but the game needs it for the cap of energy"},
        {{"CfgTalent", 5, "", ""},
         "CfgTalent.csv: id 5: missing, but the game needs it for the talent that starts a run with a skill pick"},
        {{"CfgEquipments", 508, "", ""},
         "CfgEquipments.csv: id 508: missing, but the game needs it for the "
         "developer's riches"},
        {{"CfgMissile", 1, "", ""}, "CfgMissile.csv: id 1: missing, but the game needs it for the archers' arrows"},
        {{"CfgMissile", 2, "", ""}, "CfgMissile.csv: id 2: missing, but the game needs it for the monkeys' bombs"},
        {{"CfgAceSkill", 1, "", ""}, "CfgAceSkill.csv: id 1: missing, but the game needs it for the hero's ultimate"},
        {{"CfgSkillMelee", 4, "", ""},
         "CfgSkillMelee.csv: id 4: missing, but the game needs it for the sounds of the hero's four blows"},
        {{"CfgSkillAreaHit", 551, "", ""},
         "CfgSkillAreaHit.csv: id 551: missing, but the game needs it for the bear leader of CfgMonsters id 30"},
        {{"CfgBuffChangeDmgTimes", 1450, "", ""},
         "CfgBuffChangeDmgTimes.csv: id 1450: missing, but the game needs it for the change of the fire waves"},
        {{"CfgLevel", 5, "", ""}, "CfgLevel.csv: id 6: the ids must count up from 1 without a gap"},
        {{"CfgLevelInfo", 5, "", ""}, "CfgLevelInfo.csv: id 6: the ids must count up from 1 without a gap"},
        {{"CfgEquipmentAddition", 1, "id", "999999999"},
         "CfgEquipmentAddition.csv: id 999999999: the ids must count up from 1 without a gap"},
        // The general settings
        {{"CfgCommon", 9, "content", "闯关扣除体力"},
         "CfgCommon.csv: id 9: row 7, and no other, has the content 闯关扣除体力"},
        {{"CfgCommon", 31, "value", "1"}, "CfgCommon.csv: id 31: the longest wait is below the first"},
        {{"CfgCommon", 7, "value", "999"}, "CfgCommon.csv: id 7: a run would cost more energy than the cap"},
        {{"CfgCommon", 33, "value", "1000"},
         "CfgCommon.csv: id 32: a skill would lose all its weight before its top level, and the pick of a run could "
         "offer none"},
        // Equipment
        {{"CfgEquipments", 1, "part", "2"},
         "CfgEquipments.csv: id 1: this gift must be a weapon",
         "CfgEquipments.csv: id 1, column \"icon\": names weapon_1, but there is no UIImgs/UICommon_Hat/weapon_1.svg"},
        {{"CfgEquipmentConvert", 1, "", ""}, "CfgEquipmentConvert.csv: no row for rank 1, quality 1"},
        {{"CfgEquipmentEnhance", 2, "enhanceLevel", "3"}, "CfgEquipmentEnhance.csv: id 2: the level must equal the id"},
        {{"CfgEquipmentEnhance", 1, "coinConsume", "99999"},
         "CfgEquipmentEnhance.csv: a new player cannot pay the "
         "tutorial's 100599 gold and 17 scrolls"},
        // Characters and talents
        {{"CfgCharacters", 1, "show_model", "rolecat"}, "CfgCharacters.csv: id 1: must be roletufka"},
        {{"CfgCharacters", 1, "view", "1"}, "CfgCharacters.csv: id 1: the view must exceed the range"},
        {{"CfgCharacters", 2, "critical", "0.5"},
         "CfgCharacters.csv: id 2: a fight takes critical and cri_dmg from id "
         "1, so all must share them"},
        {{"CfgStarUp", 2, "", ""}, "CfgCharacters.csv: id 2: needs the same id in CfgStarUp"},
        {{"CfgTalent", 1, "lv_2", "12"}, "CfgTalent.csv: id 1: level 2 gains nothing"},
        {{"CfgTalentUpgrade", 1, "consume", "999"},
         "CfgTalentUpgrade.csv: id 1: the tutorial's books must pay for the "
         "first talent"},
        {{"CfgTalentUpgrade", 1, "levelid", "4"},
         "CfgTalentUpgrade.csv: id 1: levelid 4 is not the last level of a chapter, after which the next storey "
         "opens: the last level of its chapter is 5"},
        // Rewards
        {{"CfgItems", 2, "icon", "gold"}, "CfgItems.csv: id 2: drops are told apart by icon: it needs its own"},
        {{"CfgQuest", 2, "coinreward", "0"}, "CfgQuest.csv: id 2: must pay gold"},
        {{"CfgAchieve", 1, "type", "2"}, "CfgAchieve.csv: id 1: nothing counts this type"},
        {{"CfgChapterReward", 1, "item", "1|20"},
         "CfgChapterReward.csv: id 1: characterpiece and item go into the bag, where gold and diamonds have no "
         "place"},
        {{"CfgOfflineReward", 2, "", ""}, "CfgOfflineReward.csv: needs exactly one row for chapter 2"},
        // Monsters, their skills and the levels
        {{"CfgMonsters", 2, "range", "1"},
         "CfgMonsters.csv: id 2, column \"range\": 1 is shorter than the 5.5 of id 1, at which the crowd is kept off "
         "the hero, so it never reaches him"},
        {{"CfgSkillSectorhit", 201, "dmg_time", "5"}, "CfgSkillSectorhit.csv: id 201: the blow falls after the end"},
        {{"CfgMonsterPool", 11, "monster_boss", "41|1"},
         "CfgMonsterPool.csv: id 11: num_boss is -1, or counts monsters of "
         "unit_type 4"},
        {{"CfgLevel", 5, "level_id", "7"},
         "CfgLevel.csv: id 5: chapters, and the levels of each, count up from 1",
         "CfgChapterReward.csv: id 2, column \"level\": names 5, which chapter 1 of GameConfig/CfgLevel.csv does not "
         "have"},
        {{"CfgLevel", 5, "boss_adjoint", "11"}, "CfgLevel.csv: id 5: reinforcements that bring a boss never end"},
        {{"CfgLevelInfo", 2, "node_name", "Lv9"}, "CfgLevelInfo.csv: id 2: this is node Lv2"},
        // The skills of a run and their buffs
        {{"CfgAbility", 1100, "name", "冰"},
         "CfgAbility.csv: id 1100: its name and element must be those of its row in "
         "CfgAbilityRandom"},
        {{"CfgAbilityComb", 1, "type", "2"}, "CfgAbilityComb.csv: fire has no row"},
        {{"CfgBuffRecoveryHp", 800, "rate", "0.15"}, "CfgBuffRecoveryHp.csv: id 800: chances come in tenths"},
        {{"CfgBuffAttackAddition", 62, "buff_id", "204"},
         "CfgBuffParalysis.csv: id 1400: no row of CfgBuffAttackAddition inflicts it, and gives its chance"},
        // The tutorial
        {{"CfgZGuideMask", 1, "nextid", "2"}, "CfgZGuideMask.csv: id 1: nextid must be 0"},
        // The files that the cells name
        {{"CfgLevel", 1, "map_node", "Chapter9"},
         "CfgLevel.csv: id 1, column \"map_node\": names Chapter9, but there is no Prefabs/Map/Chapter9.json"},
        {{"CfgLevelInfo", 2, "prefabs", "BambooBrige"},
         "CfgLevelInfo.csv: id 2, column \"prefabs\": names BambooBrige, but there is no "
         "Prefabs/Map/YuZhiTi/BambooBrige.json"},
        {{"CfgMonsters", 2, "model", "houzi_changqing"},
         "CfgMonsters.csv: id 2, column \"model\": names houzi_changqing, but there is no "
         "Prefabs/Characters/houzi_changqing.json"},
        {{"CfgCharacters", 2, "show_model", "rolecow"},
         "CfgCharacters.csv: id 2, column \"show_model\": names rolecow, but there is no "
         "Prefabs/Characters/MainRole/rolecow.json"},
        {{"CfgItems", 2, "icon", ""}, "CfgItems.csv: id 2, column \"icon\": is empty, but has to name a file"},
        {{"CfgTalent", 1, "icon", "cat"},
         "CfgTalent.csv: id 1, column \"icon\": names cat, but there is no UIImgs/UITalent/cat.svg",
         "CfgTalent.csv: id 1, column \"icon\": names cat, but there is no UIImgs/UITalent/cat_light.svg"},
        {{"CfgAbility", 1100, "icon", "fire_wav"},
         "CfgAbility.csv: id 1100, column \"icon\": names fire_wav, but there is no "
         "UIImgs/Skill_SkillsIcon/fire_wav.svg"},
        {{"CfgLevel", 1, "chapter_icon", "zj7"},
         "CfgLevel.csv: id 1, column \"chapter_icon\": names zj7, but there is no UIImgs/UIMain_2/zj7.svg"},
        {{"CfgBuffAddWave", 1, "effect_missile", "z"},
         "CfgBuffAddWave.csv: id 1, column \"effect_missile\": names z, but there is no Prefabs/ExtraItem/z.json"},
        {{"CfgSound", 1, "resName", "music_hug"},
         "CfgSound.csv: id 1, column \"resName\": names music_hug, but there is no Audios/music_hug.wav"},
        {{"CfgSkillDash", 100, "audio_dash", "monster_charg"},
         "CfgSkillDash.csv: id 100, column \"audio_dash\": names monster_charg, but there is no "
         "Audios/monster_charg.wav"},
    };
    for (const auto& [change, line, alsoTold] : cases) {
        spoil(change);
        std::set<std::string> expected = {fmt::format("GameConfig/{}", line)};
        if (!alsoTold.empty())
            expected.insert(fmt::format("GameConfig/{}", alsoTold));
        // Equality of the sets is what forbids follow-on faults: an extra line fails the case just
        // as a missing one does.
        EXPECT_EQ(faults(), expected) << change.table << " " << change.id << " " << change.column;
    }
}

// These faults concern one cell against the limits of its column. The cases spell out the place
// and what is wrong with the value, and `refusal` completes them with the column's reason, so the
// reasons are not repeated here.
TEST_F(TableRulesTest, EachValueOutOfItsRangeIsToldAtItsCell) {
    // A setting that is read as a whole number can fail twice. For CfgCommon 32 the value -1 is
    // neither above 0 nor at least 1, which gives two lines, while 0.5 is above 0 and fails only
    // once it has been cut to 0, which gives one. In a list each value is checked by itself:
    // 5|10|-15|20|40 is told for its -15. The length of a list is a limit too, either exact or a
    // least number.
    const Case cases[] = {
        // What is paid for gives something, and no price is below 0
        {{"CfgStarUp", 2, "piece", "5|10|-15|20|40"}, "CfgStarUp.csv: id 2, column \"piece\": -15 must be above 0"},
        {{"CfgEquipmentEnhance", 3, "coinConsume", "-1"},
         "CfgEquipmentEnhance.csv: id 3, column \"coinConsume\": -1 is below 0"},
        {{"CfgCommon", 19, "value", "-60"}, "CfgCommon.csv: id 19, column \"value\": -60 is below 0"},
        {{"CfgShopChest", 1, "scroll_output", "-1"}, "CfgShopChest.csv: id 1, column \"scroll_output\": -1 is below 0"},
        {{"CfgShopChest", 1, "coin_output", "0"}, "CfgShopChest.csv: id 1, column \"coin_output\": 0 must be above 0"},
        {{"CfgTalentUpgrade", 2, "consume", "-1"}, "CfgTalentUpgrade.csv: id 2, column \"consume\": -1 is below 0"},
        {{"CfgEquipmentConvert", 1, "convert_num", "-1"},
         "CfgEquipmentConvert.csv: id 1, column \"convert_num\": -1 is below 0"},
        {{"CfgEquipmentDrop", 1, "weight_commom", "-1"},
         "CfgEquipmentDrop.csv: id 1, column \"weight_commom\": -1 is below 0"},
        {{"CfgEquipmentAddition", 1, "weight", "0"},
         "CfgEquipmentAddition.csv: id 1, column \"weight\": 0 must be above 0"},
        {{"CfgLevelReward", 1, "coin", "-5"}, "CfgLevelReward.csv: id 1, column \"coin\": -5 is below 0"},
        // What a fight divides by or needs to go on
        {{"CfgMonsters", 2, "life", "0"}, "CfgMonsters.csv: id 2, column \"life\": 0 is below 1"},
        {{"CfgMonsters", 2, "att_rate", "0"}, "CfgMonsters.csv: id 2, column \"att_rate\": 0 must be above 0"},
        {{"CfgCharacters", 1, "attack", "0"}, "CfgCharacters.csv: id 1, column \"attack\": 0 must be above 0"},
        {{"CfgCharacters", 2, "move_speed", "-18"},
         "CfgCharacters.csv: id 2, column \"move_speed\": -18 must be above 0"},
        {{"CfgMissile", 1, "speed", "0"}, "CfgMissile.csv: id 1, column \"speed\": 0 must be above 0"},
        {{"CfgCommon", 8, "value", "0"}, "CfgCommon.csv: id 8, column \"value\": 0 is below 1"},
        {{"CfgCommon", 32, "value", "0.5"},
         "CfgCommon.csv: id 32, column \"value\": 0.5 is read as the whole number 0: 0 is below 1"},
        {{"CfgCommon", 32, "value", "-1"},
         "CfgCommon.csv: id 32, column \"value\": -1 must be above 0",
         "CfgCommon.csv: id 32, column \"value\": -1 is below 1"},
        {{"CfgCommon", 3, "value", "150"}, "CfgCommon.csv: id 3, column \"value\": 150 is above 100, the most"},
        {{"CfgCommon", 7, "value", "5.5"}, "CfgCommon.csv: id 7, column \"value\": 5.5 is not a whole number"},
        {{"CfgCommon", 12, "value", "2"}, "CfgCommon.csv: id 12, column \"value\": 2 must be below 1.2"},
        {{"CfgMonsters", 2, "unit_type", "5"}, "CfgMonsters.csv: id 2, column \"unit_type\": 5 is above 4, the most"},
        {{"CfgZGuideMask", 1, "islight", "2"}, "CfgZGuideMask.csv: id 1, column \"islight\": 2 is above 1, the most"},
        // Lists that the code reads by their places
        {{"CfgStarUp", 2, "piece", "1|2"},
         "CfgStarUp.csv: id 2, column \"piece\": 1|2 holds 2 values, but has to hold 5"},
        {{"CfgStarUp", 2, "star", "0|0.1|0.2|0.3|0.4"},
         "CfgStarUp.csv: id 2, column \"star\": 0|0.1|0.2|0.3|0.4 holds 5 values, but has to hold 6 or more"},
        {{"CfgLevelReward", 1, "coin_chance", "1|1"},
         "CfgLevelReward.csv: id 1, column \"coin_chance\": 1|1 holds 2 values, but has to hold 3"},
        {{"CfgBuffSlow", 950, "value", "-1"}, "CfgBuffSlow.csv: id 950, column \"value\": -1 must be above 0"},
        {{"CfgBuffMissileSpeed", 1200, "value", "0.5"},
         "CfgBuffMissileSpeed.csv: id 1200, column \"value\": 0.5 must be below 0"},
        {{"CfgSkillBigPinwheel", 450, "dmg_interval", "0"},
         "CfgSkillBigPinwheel.csv: id 450, column \"dmg_interval\": 0 must be above 0"},
        {{"CfgCommon", 8, "value", "0.5"},
         "CfgCommon.csv: id 8, column \"value\": 0.5 is read as the whole number 0: 0 is below 1"},
        {{"CfgLevelInfo", 1, "scene_type", "0"}, "CfgLevelInfo.csv: id 1, column \"scene_type\": 0 is below 1"},
        {{"CfgCommon", 7, "value", "0"}, "CfgCommon.csv: id 7, column \"value\": 0 is below 1"},
        // Counts that the game loops over, and chances
        {{"CfgSkillBurstShoot", 350, "shoot_num", "-1"},
         "CfgSkillBurstShoot.csv: id 350, column \"shoot_num\": -1 is below 0"},
        {{"CfgSkillMultiShoot", 400, "missile_num", "100000"},
         "CfgSkillMultiShoot.csv: id 400, column \"missile_num\": 100000 is above 49, the most"},
        {{"CfgMonsterPool", 1, "num_common", "4000"},
         "CfgMonsterPool.csv: id 1, column \"num_common\": 4000 is above 10, the most"},
        {{"CfgLevelReward", 1, "equipment_times", "-1"},
         "CfgLevelReward.csv: id 1, column \"equipment_times\": -1 is below 0"},
        {{"CfgAceSkill", 1, "times", "1000000"},
         "CfgAceSkill.csv: id 1, column \"times\": 1000000 is above 10000, the most"},
        {{"CfgTalent", 1, "max_level", "999999999"},
         "CfgTalent.csv: id 1, column \"max_level\": 999999999 is above 20, the most"},
        {{"CfgLevel", 1, "monster_range", "999999999|4"},
         "CfgLevel.csv: id 1, column \"monster_range\": 999999999 is above 500, the most"},
        {{"CfgLevelReward", 1, "scroll_drop", "999999999|2|6"},
         "CfgLevelReward.csv: id 1, column \"scroll_drop\": 999999999 is above 1000, the most"},
        {{"CfgBuffAddWave", 1, "chance", "3"}, "CfgBuffAddWave.csv: id 1, column \"chance\": 3 is above 1, the most"},
    };
    // A line is the cell's place, what is wrong with its value, and the reason of the column's declaration.
    const auto refusal = [](const Spoil& change, std::string_view line) {
        // Finds the colon after the column's closing quote; the colon after "csv" does not match,
        // as no quote stands before it. In `CfgMonsters.csv: id 2, column "life": 0 is below 1`
        // the place then ends with the quote after life, and skipping the colon and the space
        // leaves "0 is below 1". Each line of this test therefore has to name its column in
        // quotes.
        const std::size_t split = line.find("\": ") + 1;
        return refusalOf(fmt::format("GameConfig/{}", line.substr(0, split)), change.table, change.id, change.column,
                         line.substr(split + 2));
    };
    for (const auto& [change, line, alsoTold] : cases) {
        spoil(change);
        // The count and the Contains checks below belong together: the count alone would accept a
        // wrong line, and Contains alone would let extra lines pass.
        const std::size_t lines = alsoTold.empty() ? 1 : 2;
        EXPECT_THAT(faults(), testing::SizeIs(lines)) << change.table << " " << change.id << " " << change.column;
        EXPECT_THAT(faults(), testing::Contains(refusal(change, line)))
            << change.table << " " << change.id << " " << change.column;
        // For the second line the same change is passed on, so both faults have to lie in the same
        // cell, as they do for CfgCommon 32.
        if (!alsoTold.empty()) {
            EXPECT_THAT(faults(), testing::Contains(refusal(change, alsoTold)));
        }
    }
}

// The pick of a run reads the skills' weights as whole numbers: 2.9 less 2 levels of 1.4 is 2 - 2 = 0, not 0.1.
TEST_F(TableRulesTest, TheSkillsWeightsAreComparedAsTheWholeNumbersThatThePickReads) {
    // `spoil` comes first and setCell second, because another `spoil` would bring back the shipped
    // value of row 32 and lose the 2.9.
    spoil({"CfgCommon", 32, "value", "2.9"});
    setCell("CfgCommon", 33, "value", "1.4");
    EXPECT_EQ(faults(), std::set<std::string>{"GameConfig/CfgCommon.csv: id 32: a skill would lose all its weight "
                                              "before its top level, and the pick of a run could offer none"});
    // Row 33 still holds 1.4, read as 1. The weight 3.9 is read as 3, and 3 - 2 = 1 is left at the
    // top level, so the fault must go away.
    setCell("CfgCommon", 32, "value", "3.9");
    EXPECT_THAT(faults(), testing::IsEmpty());
}

// The blow's time counts from the end of the warning, so two limits apply: the blow itself against
// 1.5 s, and the warning and the blow together against 2 s. Each limit gets a case that only it
// refuses.
TEST_F(TableRulesTest, ASweepsBlowFallsBeforeItsEndFromItsStartAndFromItsWarning) {
    // The bears end a sweep 1.5 s after its warning, the wolf and the pig 2 s after its start at the earliest.
    struct Timing {
        // Both times are kept as text because they are written into cells; this way the file holds
        // exactly "0.2", with no formatting of a number in between.
        const char* prepare;
        const char* blow;
        // True when the blow comes before the sweep is over, in which case no fault is expected.
        bool falls;
    };
    // With a warning of 0.2, a blow at 1.4 passes both limits (1.4 and 1.6 in all), and one at 1.6
    // breaks the first although the sum is only 1.8. With a warning of 1.1, a blow at 0.8 ends at
    // 1.9 and passes, and one at 1.2 is within 1.5 but comes to 2.3 in all.
    const Timing timings[] = {{"0.2", "1.4", true}, {"0.2", "1.6", false}, {"1.1", "0.8", true}, {"1.1", "1.2", false}};
    for (const auto& [prepare, blow, falls] : timings) {
        // The warning goes in through `spoil`, which clears the pair before it, and the blow is
        // then added to the same row.
        spoil({"CfgSkillSectorhit", 207, "prepare_time", prepare});
        setCell("CfgSkillSectorhit", 207, "dmg_time", blow);
        std::set<std::string> expected;
        if (!falls)
            expected.insert("GameConfig/CfgSkillSectorhit.csv: id 207: the blow falls after the end");
        EXPECT_EQ(faults(), expected) << prepare << " " << blow;
    }
}

// The game's start refuses fewer faults than the checker tells. This test pins on which side a
// rule stands, so that moving one from play's needs to the campaign's design, or back, is noticed.
// The texts of the lines are left to the other tests.
TEST_F(TableRulesTest, TheGameRunsTheRulesThatPlayNeedsAndLeavesTheCampaignsDesignToTheChecker) {
    enum class Who { Game, CheckerOnly };
    struct Split {
        Spoil spoil;
        // The checker has to tell the fault in either case; this says only whether the game's
        // start refuses it as well.
        Who refusedBy;
    };
    // For each topic, a rule that the game's start runs and one that only the checker does, where it has both.
    const Split splits[] = {
        {{"CfgCharacters", 1, "", ""}, Who::Game},
        {{"CfgStarUp", 2, "piece", "5|10|-15|20|40"}, Who::Game},
        {{"CfgLevel", 1, "map_node", "Chapter9"}, Who::Game},
        {{"CfgCommon", 3, "value", "150"}, Who::Game},
        {{"CfgEquipments", 1, "part", "2"}, Who::Game},
        {{"CfgEquipmentEnhance", 2, "enhanceLevel", "3"}, Who::Game},
        {{"CfgEquipmentEnhance", 1, "coinConsume", "99999"}, Who::CheckerOnly},
        {{"CfgStarUp", 2, "piece", "1|2"}, Who::Game},
        {{"CfgCharacters", 1, "view", "1"}, Who::CheckerOnly},
        {{"CfgTalentUpgrade", 1, "levelid", "4"}, Who::CheckerOnly},
        {{"CfgItems", 2, "icon", "gold"}, Who::Game},
        {{"CfgQuest", 2, "coinreward", "0"}, Who::CheckerOnly},
        {{"CfgAchieve", 1, "type", "2"}, Who::CheckerOnly},
        {{"CfgMonsters", 2, "unit_type", "5"}, Who::Game},
        {{"CfgMonsters", 26, "range", "20"}, Who::CheckerOnly},
        {{"CfgSkillSectorhit", 201, "dmg_time", "5"}, Who::CheckerOnly},
        {{"CfgLevelInfo", 2, "node_name", "Lv9"}, Who::Game},
        {{"CfgLevel", 4, "monster_list", "11|1"}, Who::CheckerOnly},
        {{"CfgAbilityComb", 1, "type", "2"}, Who::Game},
        {{"CfgBuffSlow", 950, "value", "-1"}, Who::Game},
        {{"CfgBuffRecoveryHp", 800, "rate", "0.15"}, Who::CheckerOnly},
        {{"CfgZGuideMask", 1, "islight", "2"}, Who::Game},
    };
    for (const auto& [change, refusedBy] : splits) {
        spoil(change);
        // Comes before the question of who refuses: without it, a CheckerOnly row whose change has
        // no effect would pass, since the game starts with sound tables too.
        EXPECT_THAT(faults(), testing::Not(testing::IsEmpty()))
            << change.table << " " << change.id << " " << change.column;
        // Only the type of the exception is checked here. The other branch matters as much: a
        // design rule that crept into the start would keep a playable game from running.
        if (refusedBy == Who::Game)
            EXPECT_THROW(requireTablesHoldTogether(), BrokenTable)
                << change.table << " " << change.id << " " << change.column;
        else
            EXPECT_NO_THROW(requireTablesHoldTogether()) << change.table << " " << change.id << " " << change.column;
    }
}

// Here the same table, and often the same column, holds faults of both sides, so the line between
// them runs through the values and not through the tables. Unlike the test before, this one pins
// the full set of lines and the message that the start throws.
TEST_F(TableRulesTest, WhatPlayReadsOfEveryChapterThatTheCampaignHasIsRefusedAtStartAndTheRestLeftToTheChecker) {
    // Neither marks a value that looks like the slip beside it but is sound. It keeps a rule from
    // being drawn too tight.
    enum class Who { Game, CheckerOnly, Neither };
    struct Side {
        // For a row marked Neither the line is empty and is not read.
        Case fault;
        Who refusedBy;
    };
    // Pairs to read together: chapter 1 ends with level 5, so an award for level 6 can never be
    // earned and stops the start, while one for level 4 is merely not the last. Moving row 12 to
    // chapter 7 leaves row 11 as the last award of chapter 6, hence its second line. An angle of
    // 120 calls for hintObj2 and another angle for hintObj1, so 100 suits xiong_dao, which has
    // hintObj1. Monster 1 at range 12 outreaches many rows and is told once with their ids; at 5
    // it outreaches none.
    const Side sides[] = {
        // The award track waits on each award in turn; one for a level that its chapter lacks is never earned.
        {{{"CfgChapterReward", 2, "level", "6"},
          "CfgChapterReward.csv: id 2, column \"level\": names 6, which chapter 1 of GameConfig/CfgLevel.csv does not "
          "have"},
         Who::Game},
        {{{"CfgChapterReward", 2, "level", "4"},
          "CfgChapterReward.csv: id 2: a chapter's last award is for its last level"},
         Who::CheckerOnly},
        {{{"CfgChapterReward", 12, "chapter", "7"},
          "CfgChapterReward.csv: id 12, column \"chapter\": names 7, which column \"chapter_id\" of "
          "GameConfig/CfgLevel.csv does not have",
          "CfgChapterReward.csv: id 11: a chapter's last award is for its last level"},
         Who::CheckerOnly},
        // A storey opens the next once its level is cleared; the last storey's level is never read.
        {{{"CfgTalentUpgrade", 2, "levelid", "999"},
          "CfgTalentUpgrade.csv: id 2, column \"levelid\": names 999, which GameConfig/CfgLevel.csv does not have"},
         Who::Game},
        {{{"CfgTalentUpgrade", 6, "levelid", "999"},
          "CfgTalentUpgrade.csv: id 6: levelid 999 is not the last level of a chapter, after which the next storey "
          "opens: the last level of its chapter is 45"},
         Who::CheckerOnly},
        {{{"CfgTalentUpgrade", 1, "levelid", "4"},
          "CfgTalentUpgrade.csv: id 1: levelid 4 is not the last level of a chapter, after which the next storey "
          "opens: the last level of its chapter is 5"},
         Who::CheckerOnly},
        // A sweep finds its warning on the model by its angle, or the game ends as the monster spawns.
        {{{"CfgSkillSectorhit", 201, "hit_angle", "90"},
          "CfgSkillSectorhit.csv: id 201, column \"hit_angle\": 90 calls for the warning \"hintObj1\", which the model "
          "lang_dadao lacks: add a child \"hintObj1\" at the root of Prefabs/Characters/lang_dadao.json, or give it "
          "the angle 120, for which it has \"hintObj2\""},
         Who::Game},
        {{{"CfgSkillSectorhit", 204, "hit_angle", "120"},
          "CfgSkillSectorhit.csv: id 204, column \"hit_angle\": 120 calls for the warning \"hintObj2\", which the "
          "model xiong_dao lacks: add a child \"hintObj2\" at the root of Prefabs/Characters/xiong_dao.json, or give "
          "it an "
          "angle other than 120, for which it has \"hintObj1\""},
         Who::Game},
        {{{"CfgSkillSectorhit", 204, "hit_angle", "100"}, ""}, Who::Neither},
        // The levels are numbered by the places that the map nodes' rows call levels, and each ends at its gate.
        {{{"CfgLevelInfo", 2, "scene_type", "1"},
          "CfgLevelInfo.csv: id 2, column \"scene_type\": 1 makes Lv2 level 2 of chapter 1, but the map Chapter1 "
          "builds no gate Trig_Exit_2 there (it is a passage): the hero could never leave the level"},
         Who::Game},
        {{{"CfgLevelInfo", 12, "scene_type", "2"},
          "CfgLevelInfo.csv: id 12, column \"scene_type\": 2 makes Lv3 a passage, but the map Chapter2 builds it as "
          "a level, with the gate Trig_Exit_2: the levels are numbered by the places that are levels, so each level "
          "from there on would be played in a place built for another, with no gate of its number"},
         Who::Game},
        // The crowd is kept at row 1's range: the row at fault is row 1 where it outreaches many, else the shorter one.
        {{{"CfgMonsters", 1, "range", "12"},
          "CfgMonsters.csv: id 1, column \"range\": 12 keeps the crowd off the hero beyond the reach of ids 2, 4, 7, "
          "8, 18, 20, 21, 23, 24, 25, 28, 29, 30, 31, 32, 33, 34, 35, 41, 42, 43, 44, 45, 46, so they never reach him"},
         Who::Game},
        {{{"CfgMonsters", 33, "range", "5"},
          "CfgMonsters.csv: id 33, column \"range\": 5 is shorter than the 5.5 of id 1, at which the crowd is kept off "
          "the hero, so it never reaches him"},
         Who::Game},
        {{{"CfgMonsters", 1, "range", "5"}, ""}, Who::Neither},
        // However much life a level gives its monsters, a fight against them ends: the hero wears them down, or they
        // him. How long it takes is the checker's advice, not a fault.
        {{{"CfgLevel", 4, "life_up", "118000"}, ""}, Who::Neither},
        {{{"CfgMonsters", 46, "life", "20000000"}, ""}, Who::Neither},
        {{{"CfgMonsters", 26, "range", "20"},
          "CfgMonsters.csv: id 26: row 5 is the archer, and all archers share its range"},
         Who::CheckerOnly},
    };
    for (const auto& [fault, refusedBy] : sides) {
        const auto& [change, line, alsoTold] = fault;
        spoil(change);
        // The value is part of this text because some rows differ in nothing else, such as the
        // angles 120 and 100 for row 204 of CfgSkillSectorhit.
        const std::string where = fmt::format("{} {} {} {}", change.table, change.id, change.column, change.value);
        // Handled first and left with `continue`, since the code below would otherwise expect a
        // line made of the folder's name alone.
        if (refusedBy == Who::Neither) {
            // A sound value beside the slip: it starts, and passes the checker.
            EXPECT_THAT(faults(), testing::IsEmpty()) << where;
            EXPECT_NO_THROW(requireTablesHoldTogether()) << where;
            continue;
        }
        // Kept in a variable because it is needed twice: as a line of the checker, and as the full
        // message of the exception.
        const std::string told = fmt::format("GameConfig/{}", line);
        std::set<std::string> expected = {told};
        if (!alsoTold.empty())
            expected.insert(fmt::format("GameConfig/{}", alsoTold));
        EXPECT_EQ(faults(), expected) << where;
        // ThrowsMessage runs the callable itself and compares the whole message, so the start has
        // to give the very line that the checker tells, and not just refuse.
        if (refusedBy == Who::Game)
            EXPECT_THAT([] { requireTablesHoldTogether(); }, testing::ThrowsMessage<BrokenTable>(told)) << where;
        else
            EXPECT_NO_THROW(requireTablesHoldTogether()) << where;
    }
}

// The rows are changed by setCell alone: the fixture is new, so there is nothing to restore, and
// the second change has to keep the first.
TEST_F(TableRulesTest, AChapterThatHasNoAwardsIsOneLineOfTheChecker) {
    // Chapter 5's two awards moved to chapter 6: the track passes chapter 5 by, and play goes on.
    for (const int id : {9, 10})
        setCell("CfgChapterReward", id, "chapter", "6");
    // Two rows were moved, but the empty chapter is told once, and the extra awards in chapter 6
    // bring no line of their own.
    EXPECT_EQ(faults(), std::set<std::string>{"GameConfig/CfgChapterReward.csv: needs the awards of chapter 5, the "
                                              "last for its last level"});
    EXPECT_NO_THROW(requireTablesHoldTogether());
}

// Two needs that no cell of another table expresses: a row that the code asks for by its number,
// and a file named by a column that may be absent.
TEST_F(TableRulesTest, TheFirstStrengthenLevelAndAMissilesSoundAreThereAsTheGameNeedsThem) {
    // The strengthen page prices a piece's first level by row 1, which nothing else names.
    spoil({"CfgEquipmentEnhance", 1, "", ""});
    // With row 1 gone the ids start at 2, but the line about a gap must not come on top of the one
    // that gives the cause.
    EXPECT_EQ(faults(), std::set<std::string>{"GameConfig/CfgEquipmentEnhance.csv: id 1: missing, but the game needs "
                                              "it for the first strengthen level"});
    EXPECT_THROW(requireTablesHoldTogether(), BrokenTable);

    // The shipped missiles have no sound where they vanish, and their table no column for it: one that is added names
    // a file that is there.
    const auto withSound = [this](std::string_view sound) {
        // The order matters. Without going back first, the second call would find the heading
        // again and add the column twice; and setCell looks the column up by its name, so the
        // heading has to be there before the cell is set.
        restore();
        replace("CfgMissile", "effect_vanish,name", "effect_vanish,name,audio_vanish");
        setCell("CfgMissile", 1, "audio_vanish", sound);  // and every other row gets the empty cell of the column
    };
    // The rows that keep an empty cell in the new column must bring no fault either: a missile may
    // go without this sound, whereas an item with an empty icon is refused.
    withSound("monster_swing_heavy");
    EXPECT_THAT(faults(), testing::IsEmpty());
    // The cell holds the bare name; the folder Audios and the extension .wav are added by the
    // rule, as the expected line shows. A wrong name stops the start as well.
    withSound("arrow_whoosh");
    EXPECT_EQ(faults(), std::set<std::string>{"GameConfig/CfgMissile.csv: id 1, column \"audio_vanish\": names "
                                              "arrow_whoosh, but there is no Audios/arrow_whoosh.wav"});
    EXPECT_THROW(requireTablesHoldTogether(), BrokenTable);
}

// An exception carries one message, so which fault comes first matters here. A start that reported
// the gap in the ids, or some rule about the hero's values, would send the reader to the wrong
// place.
TEST_F(TableRulesTest, TheGameRefusesTablesThatDoNotHoldTogetherWithTheLineOfTheCause) {
    // The hero's row is gone, so the ids have a gap too, and every rule about characters would fail.
    spoil({"CfgCharacters", 1, "", ""});
    EXPECT_THAT([] { requireTablesHoldTogether(); },
                testing::ThrowsMessage<BrokenTable>(
                    "GameConfig/CfgCharacters.csv: id 1: missing, but the game needs it for the hero"));
    // The game's start leaves the campaign's design to the checker.
    spoil({"CfgCharacters", 1, "view", "1"});
    // A view of 1 does not exceed the hero's range, which the checker tells; the game can be
    // played with it all the same.
    EXPECT_NO_THROW(requireTablesHoldTogether());
}

// A rule that counted from chapter 1 up to the highest chapter number would take more than two
// thousand million steps here, and its counter would have no next value at the end. The number has
// to be refused from the rows themselves.
TEST_F(TableRulesTest, AChapterNumberAsLargeAsAnIntIsRefusedWithoutWalkingTheChaptersUpToIt) {
    spoil({"CfgLevel", 45, "chapter_id", "2147483647"});
    // Contains, and not equality: the test asks for this line and a prompt end, and leaves open
    // what else the strange number brings.
    EXPECT_THAT(faults(),
                testing::Contains("GameConfig/CfgLevel.csv: id 45: chapters, and the levels of each, count up "
                                  "from 1"));
    EXPECT_THROW(requireTablesHoldTogether(), BrokenTable);
}

// Overflow of a signed int is undefined in C++, and where it wraps, a huge sum turns negative and
// could pass or fail a rule wrongly. The cases put the int's top, 2147483647, or values near it,
// where rules add, multiply or step to the next number.
TEST_F(TableRulesTest, ValuesAsLargeAsAnIntAreAddedUpWithoutWrappingRound) {
    struct Sum {
        // The changes are made together in one set of tables, because some sums pass the int's top
        // only with several large cells.
        std::vector<Spoil> spoils;
        // Empty where the large values are allowed: then the rules must get through them without
        // telling a fault.
        std::set<std::string> lines;
    };
    // The two quests add up to 4,000,000,000, nearly twice an int's top, and still count as
    // enough. The tutorial's three prices make 3 * 2147483647 = 6442450941, and the line must show
    // that sum in full. For an id or a level at the top, the number after it does not exist in an
    // int, so a rule that looks for the successor has to stop there. Level 2 renumbered to the top
    // is told at id 3 too, which no longer follows on.
    const Sum sums[] = {
        // Two quests of 2,000,000,000 activity reach the last chest.
        {{{"CfgQuest", 1, "activereward", "2000000000"}, {"CfgQuest", 2, "activereward", "2000000000"}}, {}},
        // A piece of the most attack, and some life, is as strong as can be.
        {{{"CfgEquipments", 1, "attack", "2147483647"}}, {}},
        // The tutorial pays three prices of the most gold.
        {{{"CfgEquipmentEnhance", 1, "coinConsume", "2147483647"},
          {"CfgEquipmentEnhance", 4, "coinConsume", "2147483647"},
          {"CfgEquipmentEnhance", 7, "coinConsume", "2147483647"}},
         {"CfgEquipmentEnhance.csv: a new player cannot pay the tutorial's 6442450941 gold and 17 scrolls"}},
        // A wave of as many monsters as an int holds, which the next wave's join in the census of the fight.
        {{{"CfgMonsterPool", 1, "num_common", "2147483647"}},
         {"CfgMonsterPool.csv: id 1, column \"num_common\": 2147483647 is above 10, the most: the monsters of the "
          "group, "
          "or -1 for none: the pool holds 10 bodies of a model, and a wave of more is never spawned in full, so it "
          "never ends"}},
        // Nothing follows a level, a row or a step numbered at the int's top.
        {{{"CfgLevel", 2, "level_id", "2147483647"}},
         {"CfgLevel.csv: id 2: chapters, and the levels of each, count up from 1",
          "CfgLevel.csv: id 3: chapters, and the levels of each, count up from 1"}},
        {{{"CfgAbilityRandom", 1, "skillid", "2147483647"}},
         {"CfgAbilityRandom.csv: id 1, column \"skillid\": names 2147483647, which GameConfig/CfgAbility.csv does not "
          "have"}},
        {{{"CfgTalentUpgrade", 1, "levelid", "2147483647"}},
         {"CfgTalentUpgrade.csv: id 1, column \"levelid\": names 2147483647, which GameConfig/CfgLevel.csv does not "
          "have"}},
        {{{"CfgLevel", 45, "id", "2147483647"}},
         {"CfgLevel.csv: id 2147483647: the ids must count up from 1 without a gap"}},
        {{{"CfgChapterReward", 12, "id", "2147483647"}},
         {"CfgChapterReward.csv: id 2147483647: the ids must count up from 1 without a gap"}},
        {{{"CfgChapterReward", 12, "level", "2147483647"}},
         {"CfgChapterReward.csv: id 12, column \"level\": names 2147483647, which chapter 6 of GameConfig/CfgLevel.csv "
          "does not have"}},
        {{{"CfgZGuideMask", 18, "id", "2147483647"}},
         {"CfgZGuideMask.csv: id 18: missing, but the game needs it for the tutorial's stages, from 1 to 18"}},
    };
    for (const auto& [spoils, lines] : sums) {
        // The cells are set one by one below without `spoil`, so the way back to the shipped
        // tables has to be taken here, once per group and before its first change.
        restore();
        for (const auto& [table, id, column, value] : spoils)
            setCell(std::string(table), id, column, value);
        std::set<std::string> expected;
        for (const std::string& line : lines)
            expected.insert("GameConfig/" + line);
        // The message names the first change to identify the group, so each group needs at least
        // one. An empty `expected` asks for no faults at all.
        EXPECT_EQ(faults(), expected) << spoils.front().table << " " << spoils.front().column;
    }
}

}  // namespace
