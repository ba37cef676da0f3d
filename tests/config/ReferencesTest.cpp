/*
 * Checks that a cell naming a row of another table is told as a fault when that row is not there.
 * Each test changes a piece of a shipped table's raw text through `replace` and compares the whole
 * set of faults that two reference checks write into one report. The changed texts live in the
 * fixture object, which gtest builds anew for each test, so no change carries over to the next.
 * Most cases are rows of a parameter array that pair one change of text with the one line it must
 * bring.
 */
#include "config/SpoiledTables.h"
#include "config/rules/References.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The references' faults in the shipped tables, with a cell or two changed.
class References : public SpoiledTables {
protected:
    // Both checks write into the same report, so a test sees their faults together. They come back
    // as a set: sorted by text, and with equal lines held once.
    static std::set<std::string> faults() {
        FaultReport report;
        checkReferences(report);
        checkCampaignReferences(report);
        return report.faults();
    }
};

// This is the ground that the other tests stand on: they compare complete sets, so a single fault
// in the shipped tables would show up in their results too.
TEST_F(References, ShippedTablesNameOnlyRowsThatAreThere) {
    EXPECT_THAT(faults(), IsEmpty());
}

// Two tables are spoiled at once, to show that the first miss does not end the check. The expected
// lines stand in the order of the set, CfgCheckIn before CfgLevel, and not in the order of the two
// changes.
TEST_F(References, EveryMissIsTold) {
    replace("CfgLevel", ",4|4,3|2,4|5,0,", ",4|4,3|2,777|5,0,");
    // The leading line break ties the match to the start of a row, so "2,2,3,39," cannot match in
    // the middle of another one. The third cell, 3, is the kind of reward that sends the id 99999
    // to CfgEquipments.
    replace("CfgCheckIn", "\n2,2,3,39,", "\n2,2,3,99999,");
    EXPECT_THAT(faults(), ElementsAre(R"(GameConfig/CfgCheckIn.csv: id 2, column "rewarditem": names 99999, which )"
                                      "GameConfig/CfgEquipments.csv does not have",
                                      R"(GameConfig/CfgLevel.csv: id 2, column "monster_list": names 777, which )"
                                      "GameConfig/CfgMonsterPool.csv does not have"));
}

// Several tables name rows of CfgItems, yet its unreadable id must give one line, not one for each
// cell that refers to it. The fault in CfgLevel shows that the check goes on past the broken
// table. Row 12 counts the three heading rows: data starts at row 4, so id 9 stands at 9 + 3 = 12.
TEST_F(References, ATableThatCannotBeReadIsToldOnceAndTheOthersStillChecked) {
    replace("CfgItems", "\n9,", "\nnine,");
    replace("CfgLevel", ",4|4,3|2,4|5,0,", ",4|4,3|2,777|5,0,");
    EXPECT_THAT(faults(), ElementsAre(testing::StartsWith("GameConfig/CfgItems.csv: not a whole number (row 12"),
                                      testing::StartsWith(R"(GameConfig/CfgLevel.csv: id 2, column "monster_list")")));
}

/// One spoiled cell, and the one line that tells it.
struct Spoil {
    const char* table;
    // Only the first match in the file is changed, so the text takes in a line break or
    // neighbouring cells until its first match is the cell that is meant.
    const char* from;
    const char* to;
    // The whole line, compared for equality and not as a beginning, so it carries the folder and
    // the extension that `table` leaves out.
    const char* fault;
};

// gtest finds this by its name in the namespace of Spoil. Without it, a failing case would print
// the struct as raw bytes.
void PrintTo(const Spoil& spoil, std::ostream* out) {
    *out << spoil.fault;
}

// WithParamInterface adds only GetParam. TestWithParam would bring in a second testing::Test
// beside the one that the fixture already has.
class EachReference : public References, public testing::WithParamInterface<Spoil> {};

// ElementsAre with one line also refuses a second fault, so a spoil must not break another
// reference on its way. If `from` is not found, the assertion in `replace` leaves only `replace`:
// the expectation here still runs, on unchanged tables, and fails as well.
TEST_P(EachReference, IsToldAtItsCell) {
    replace(GetParam().table, GetParam().from, GetParam().to);
    EXPECT_THAT(faults(), ElementsAre(GetParam().fault));
}

// The wording of a line depends on how the reference is looked up. A cell such as 13|5 is an id
// and a count, so 13|0 fails for its count, while in 4|777 both numbers are ids. A skill's or
// buff's id first picks a table by its range and then a row: 98 falls in the range of
// CfgSkillMelee, which has no such row, and 500 falls in no range at all. A level is looked up
// within its chapter, so 30 is missing from chapter 2.
constexpr Spoil kSpoils[] = {
    // The sign-in's kind of reward chooses the table of its id.
    {"CfgCheckIn", "\n2,2,3,39,", "\n2,2,3,99999,",
     R"(GameConfig/CfgCheckIn.csv: id 2, column "rewarditem": names 99999, which GameConfig/CfgEquipments.csv does not have)"},
    {"CfgCheckIn", "\n3,3,2,2,", "\n3,3,2,9,",
     R"(GameConfig/CfgCheckIn.csv: id 3, column "rewarditem": names 9, which GameConfig/CfgCharacters.csv does not have)"},
    {"CfgCheckIn", "\n4,4,1,10,", "\n4,4,1,99,",
     R"(GameConfig/CfgCheckIn.csv: id 4, column "rewarditem": names 99, which GameConfig/CfgItems.csv does not have)"},
    {"CfgCheckIn", "\n4,4,1,", "\n4,4,4,",
     R"(GameConfig/CfgCheckIn.csv: id 4, column "rewardtype": is 4, not one of 1, 2, 3)"},
    {"CfgCheckIn", "\n4,4,1,", "\n4,4,,",
     R"(GameConfig/CfgCheckIn.csv: id 4, column "rewardtype": is empty, but has to be one of 1, 2, 3)"},

    {"CfgChapterReward", ",0|0,9|20", ",0|0,99|20",
     R"(GameConfig/CfgChapterReward.csv: id 1, column "item": names 99, which GameConfig/CfgItems.csv does not have)"},
    {"CfgChapterReward", ",13|5,10|1", ",13|0,10|1",
     R"(GameConfig/CfgChapterReward.csv: id 2, column "characterpiece": the count of 13|0 must be above 0)"},
    {"CfgChapterReward", ",13|5,10|1", ",13,10|1",
     R"(GameConfig/CfgChapterReward.csv: id 2, column "characterpiece": holds 13, not an id and a count)"},
    {"CfgChapterReward", "\n3,2,3,", "\n3,9,3,",
     R"(GameConfig/CfgChapterReward.csv: id 3, column "chapter": names 9, which column "chapter_id" of GameConfig/CfgLevel.csv does not have)"},
    {"CfgChapterReward", "\n3,2,3,", "\n3,2,30,",
     R"(GameConfig/CfgChapterReward.csv: id 3, column "level": names 30, which chapter 2 of GameConfig/CfgLevel.csv does not have)"},
    {"CfgCommon", "的道具,10\n", "的道具,99\n",
     R"(GameConfig/CfgCommon.csv: id 26, column "value": names 99, which GameConfig/CfgItems.csv does not have)"},
    {"CfgShopChest", "\n1,1,600,", "\n1,9,600,",
     R"(GameConfig/CfgShopChest.csv: id 1, column "chapter": names 9, which column "chapter_id" of GameConfig/CfgLevel.csv does not have)"},
    {"CfgShopChest", ",15,101\n", ",15,999\n",
     R"(GameConfig/CfgShopChest.csv: id 1, column "equipment_dropId": names 999, which GameConfig/CfgEquipmentDrop.csv does not have)"},
    {"CfgOfflineReward", "\n2,2,50,", "\n2,9,50,",
     R"(GameConfig/CfgOfflineReward.csv: id 2, column "chapter": names 9, which column "chapter_id" of GameConfig/CfgLevel.csv does not have)"},
    {"CfgLevelReward", "\n1,1,1000,30,30,1,", "\n1,9,1000,30,30,1,",
     R"(GameConfig/CfgLevelReward.csv: id 1, column "chapter_id": names 9, which column "chapter_id" of GameConfig/CfgLevel.csv does not have)"},
    {"CfgLevelReward", "\n1,1,1000,30,30,1,", "\n1,1,1000,30,30,99,",
     R"(GameConfig/CfgLevelReward.csv: id 1, column "equipment_drop": names 99, which GameConfig/CfgEquipmentDrop.csv does not have)"},
    {"CfgEquipmentDrop", "\n1,1,1,4,", "\n1,99,1,4,",
     R"(GameConfig/CfgEquipmentDrop.csv: id 1, column "equipment_rank": names 99, which column "rank" of GameConfig/CfgEquipments.csv does not have)"},

    {"CfgLevel", ",4|4,3|2,4|5,0,", ",4|4,3|2,4|777,0,",
     R"(GameConfig/CfgLevel.csv: id 2, column "monster_list": names 777, which GameConfig/CfgMonsterPool.csv does not have)"},
    {"CfgLevel", ",22|23|24,25,", ",22|23|24,777,",
     R"(GameConfig/CfgLevel.csv: id 11, column "boss_adjoint": names 777, which GameConfig/CfgMonsterPool.csv does not have)"},
    {"CfgLevelInfo", "\n2,1,Lv2,", "\n2,9,Lv2,",
     R"(GameConfig/CfgLevelInfo.csv: id 2, column "chapter_id": names 9, which column "chapter_id" of GameConfig/CfgLevel.csv does not have)"},
    {"CfgMonsterPool", "\n1,1,3,", "\n1,99,3,",
     R"(GameConfig/CfgMonsterPool.csv: id 1, column "monster_commom": names 99, which GameConfig/CfgMonsters.csv does not have)"},
    {"CfgMonsterPool", "\n2,1,3,3,1,", "\n2,1,3,99,1,",
     R"(GameConfig/CfgMonsterPool.csv: id 2, column "monster_elite": names 99, which GameConfig/CfgMonsters.csv does not have)"},
    {"CfgMonsterPool", "\n11,-1,-1,-1,-1,41,", "\n11,-1,-1,-1,-1,41|99,",
     R"(GameConfig/CfgMonsterPool.csv: id 11, column "monster_boss": names 99, which GameConfig/CfgMonsters.csv does not have)"},

    {"CfgStarUp", "\n2,2,", "\n2,9,",
     R"(GameConfig/CfgStarUp.csv: id 2, column "role_id": names 9, which GameConfig/CfgCharacters.csv does not have)"},
    {"CfgStarUp", "|40,14", "|40,99",
     R"(GameConfig/CfgStarUp.csv: id 2, column "piece_id": names 99, which GameConfig/CfgItems.csv does not have)"},
    {"CfgTalent", "\n1,马步冲拳,1,", "\n1,马步冲拳,9,",
     R"(GameConfig/CfgTalent.csv: id 1, column "tier": names 9, which column "tier" of GameConfig/CfgTalentUpgrade.csv does not have)"},
    {"CfgTalentUpgrade", "\n1,1,10,5\n", "\n1,1,10,999\n",
     R"(GameConfig/CfgTalentUpgrade.csv: id 1, column "levelid": names 999, which GameConfig/CfgLevel.csv does not have)"},
    {"CfgZGuideMask", ",RU,0,12\n", ",RU,0,99\n",
     R"(GameConfig/CfgZGuideMask.csv: id 11, column "nextid": names 99, which GameConfig/CfgZGuideMask.csv does not have)"},

    // Skills and buffs are rows of the table whose range holds their ids.
    {"CfgSkillList", "CfgSkillDash", "CfgSkillDASH",
     R"(GameConfig/CfgSkillList.csv: id 2, column "name": names CfgSkillDASH, which is not a table)"},
    {"CfgSkillList", "CfgSkillDash", "",
     R"(GameConfig/CfgSkillList.csv: id 2, column "name": is empty, but has to name a table)"},
    {"CfgCharacters", ",1|2|3|4,head_tufka,", ",1|2|3|98,head_tufka,",
     R"(GameConfig/CfgCharacters.csv: id 1, column "skill": names 98, which GameConfig/CfgSkillMelee.csv does not have)"},
    {"CfgMonsters", ",1.8,5,houzi_tushou", ",1.8,500,houzi_tushou",
     R"(GameConfig/CfgMonsters.csv: id 1, column "skill": names 500, which no range of GameConfig/CfgSkillList.csv holds)"},
    {"CfgSkillBurstShoot", ",16,3,3,", ",16,9,3,",
     R"(GameConfig/CfgSkillBurstShoot.csv: id 350, column "missile": names 9, which GameConfig/CfgMissile.csv does not have)"},
    {"CfgSkillBurstShoot", ",16,3,3,", ",16,axe,3,",
     R"(GameConfig/CfgSkillBurstShoot.csv: id 350, column "missile": names axe, which is not an id)"},
    {"CfgAbilityRandom", "\n1,1100,", "\n1,9900,",
     R"(GameConfig/CfgAbilityRandom.csv: id 1, column "skillid": names 9900, which GameConfig/CfgAbility.csv does not have)"},
    {"CfgAbility", "\n1100,烈焰斩,1,11,1,", "\n1100,烈焰斩,1,11,45,",
     R"(GameConfig/CfgAbility.csv: id 1100, column "buff": names 45, which GameConfig/CfgBuffAddWave.csv does not have)"},
    {"CfgAbilityComb", "\n1,1,1450,1105,", "\n1,1,1460,1105,",
     R"(GameConfig/CfgAbilityComb.csv: id 1, column "buff_3": names 1460, which GameConfig/CfgBuffChangeDmgTimes.csv does not have)"},
    {"CfgAbilityComb", "\n1,1,1450,1105,", "\n1,1,1450,1600,",
     R"(GameConfig/CfgAbilityComb.csv: id 1, column "buff_6": names 1600, which no range of GameConfig/CfgBuffList_BUFF.csv holds)"},
    {"CfgEquipmentAddition", "\n1,攻击力提升,1,209,", "\n1,攻击力提升,1,249,",
     R"(GameConfig/CfgEquipmentAddition.csv: id 1, column "buff": names 249, which GameConfig/CfgBuffAttackUp.csv does not have)"},
    {"CfgBuffAttackAddition", "\n50,2,550,", "\n50,2,599,",
     R"(GameConfig/CfgBuffAttackAddition.csv: id 50, column "buff_id": names 599, which GameConfig/CfgBuffDot.csv does not have)"},
    {"CfgBuffChangeDmgTimes", ",1|2|3|4,", ",1|2|3|44,",
     R"(GameConfig/CfgBuffChangeDmgTimes.csv: id 1450, column "buff_id": names 44, which GameConfig/CfgBuffAddWave.csv does not have)"},
    {"CfgBuffChangeTime", "\n1300,27,204|", "\n1300,27,248|",
     R"(GameConfig/CfgBuffChangeTime.csv: id 1300, column "buff_id": names 248, which GameConfig/CfgBuffAttackUp.csv does not have)"},
};

// No name generator is given, so the cases are named by their index in the array. A row put in the
// middle renumbers the ones after it, which matters to a test filter that picks a case by number.
INSTANTIATE_TEST_SUITE_P(References, EachReference, testing::ValuesIn(kSpoils));

}  // namespace
