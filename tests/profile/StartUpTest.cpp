/*
 * Checks what a profile holds after the game starts: the defaults and gifts of a new one, and what
 * is kept, corrected or restored of an old one. The tests write save entries either through the
 * game or directly, start or restart it, and compare the state in memory with the entries. Direct
 * writes have to come before the start that should see them, since that is when the profile is
 * read.
 */
#include "config/tables/CreatureTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/GrowthTables.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "profile/DamageManager.h"
#include "profile/DataManage.h"
#include "profile/ObjectExtension.h"
#include "profile/TalentUp.h"
#include "support/GameTest.h"

using namespace engine;
using namespace ObjectExtension;
using namespace testing;

namespace {

using StartUp = GameTest;

// This one entry holds item stacks and equipment together, so comparing its text covers the whole
// bag.
constexpr const char* kGoodsKey = GoodsCenterManager::GoodsCacheKey;

TEST_F(StartUp, AFreshProfileHasEveryKeyAndTheGifts) {
    startGame(kWithTutorial);

    for (const char* key : {"MusicSwitch", "ShakeSwitch", "roleInfo", "Fightrolename", "presentchapter", "talentUpItem",
                            "guidecode", "userItemInfo", "curTimespan", "Gamelevel", "userFirstBuy",
                            "talentAttack_Lives", "roleAttr", "talentexpend", "awardtime", "shopTimesInfo", kGoodsKey})
        EXPECT_TRUE(saves().contains(key)) << key;
    // A new player has no gold or diamonds but full energy.
    EXPECT_THAT(game().userItemInfo, FieldsAre(0, 0, CfgCommon::whole(CommonId::PowerLimit)));
    EXPECT_THAT(game().roleInfos, ElementsAre(FieldsAre(1, "roletufka", 0)));
    EXPECT_THAT(game().shopTimesInfo, FieldsAre(-1, -1, -1));
    EXPECT_THAT(game().Gamelevel, ElementsAre(Pair(1, 0)));
    EXPECT_EQ(game().presentchapter, 0);
    EXPECT_EQ(game().guidecode, 1);
    EXPECT_EQ(game().talentexpend, CfgTalentUpgrade::rows().front().consume);
    // These gifts come with the tutorial; a game started without it has an empty bag, as the last
    // test relies on.
    EXPECT_THAT(goods().GetAllEquips(), ElementsAre(Field(&ItemData::itemId, 1), Field(&ItemData::itemId, 521)));
    EXPECT_EQ(goods().countOf(ItemId::WeaponScroll), 20);
    EXPECT_EQ(goods().countOf(ItemId::TalentBook), 50);
    EXPECT_TRUE(goods().checkCanReceiveTaskReward()) << "the login quest";
}

TEST_F(StartUp, TheTutorialResumesAtASafeStageWithoutNewGifts) {
    startGame(kWithTutorial);
    // Stages 1 to 3 begin again at 1, and 8 to 11 go on at 12; the others shown resume where they
    // were.
    for (const auto& [stored, resumed] : {std::pair{1, 1}, {3, 1}, {4, 4}, {7, 7}, {8, 12}, {11, 12}, {13, 13}}) {
        saves().save(KeyType::guidecode, stored);
        restartGame(kWithTutorial);
        EXPECT_EQ(game().guidecode, resumed);
        // The corrected stage lives in memory only. The stored one is left alone, so a further
        // restart works it out afresh.
        EXPECT_EQ(saves().load<int>(KeyType::guidecode), stored);
    }
    // The first round restarts at stage 1, where a new player gets the gifts, yet they are not
    // granted again.
    EXPECT_THAT(goods().GetAllEquips(), SizeIs(2));
    EXPECT_EQ(goods().countOf(ItemId::TalentBook), 50);
}

TEST_F(StartUp, TheDeveloperSwitchSkipsTheTutorialAndGrantsRiches) {
    startGame(R"("isFly": true)");
    EXPECT_EQ(saves().load<int>(KeyType::guidecode), 100);
    EXPECT_EQ(saves().load<UserItemInfo>(KeyType::userItemInfo).userjewel, 9999999);
    EXPECT_EQ(goods().countOf(ItemId::RingScroll), 99999);
    for (const EquipPartType part : kEquipParts)
        EXPECT_THAT(goods().GetEquipsByPart(part), SizeIs(1));
}

TEST_F(StartUp, EveryKindOfChangeSurvivesARestart) {
    startGame();
    addItemResource(ItemId::Gold, 500);
    deleteItemResource(ItemId::Gold, 120);
    addItemResource(ItemId::Diamond, 7);
    addItemResource(ItemId::HatScroll, 9);
    deleteItemResource(ItemId::HatScroll, 4);
    addOrSubPower(-5);
    addRole(RoleData(2));
    // Adding a role already owned must not list it twice.
    addRole(RoleData(2));
    const EquipData ring = givePiece(EquipPartType::Ring, 2, EquipmentQuality::Epic, {1, 7});
    goods().WearEquip(ring, false);
    // Added and removed at once, so only the ring may come back.
    goods().RemoveEquip(givePiece(EquipPartType::Hat).guid);
    goods().addStrengthenLv(EquipPartType::Ring, 3);
    goods().signSevenDay(today());
    goods().shopData.addGoldFreeLookCount();
    UpdateTask_Achieve_AdCount();
    TalentUp::Instance().ChangeCrit(0.05f);
    DataManage::Instance().SetCurChapterLevel(2, 4);
    const std::string bag = *saves().text(kGoodsKey);
    const int energy = game().userItemInfo.userpower;
    const int power = DamageManager::getFightPower();

    restartGame();
    // Writes the loaded state out again before comparing. Otherwise the text would merely be the
    // one left by the previous run, and a field lost while loading would go unnoticed.
    goods().SaveData();
    EXPECT_EQ(*saves().text(kGoodsKey), bag);
    // 500 - 120 gold is 380. Energy is compared with the amount read before the restart.
    EXPECT_THAT(game().userItemInfo, FieldsAre(380, 7, energy));
    EXPECT_THAT(game().roleInfos, ElementsAre(_, FieldsAre(2, "rolecat", 0)));
    EXPECT_EQ(goods().countOf(ItemId::HatScroll), 5);
    EXPECT_THAT(goods().GetAllEquips(), ElementsAre(Field(&EquipData::guid, ring.guid)));
    EXPECT_EQ(goods().GetWearEquipsByPart(EquipPartType::Ring)->guid, ring.guid);
    EXPECT_EQ(goods().shopData.goldLookCount, 1);
    EXPECT_FALSE(goods().sevenDaySignData.isCanSign());
    EXPECT_EQ(game().talentUpItem.crit, 0.05f);
    EXPECT_EQ(DataManage::Instance().GetCurChapterLevel(2), 4);
    EXPECT_EQ(DamageManager::getFightPower(), power);
}

TEST_F(StartUp, TheChosenCharacterStaysChosenOnlyIfItIsOwned) {
    saves().save(KeyType::Fightrolename, "rolecat");
    saves().save(KeyType::roleAttr, RoleAttr{1, 1, 0.25f, 0.5f});
    startGame();
    // A new profile owns only roletufka, so the choice of rolecat is replaced, in the save entry
    // too.
    EXPECT_EQ(saves().load<std::string>(KeyType::Fightrolename), "roletufka");
    // Attack and life are taken from the character's row, overwriting the stored 1 and 1, while
    // the two bonuses are kept.
    EXPECT_THAT(game().roleAttr, FieldsAre(CfgCharacters::byId(1).attack, CfgCharacters::byId(1).life, 0.25f, 0.5f));

    game().AddRole("rolecat");
    saves().save(KeyType::Fightrolename, "rolecat");
    restartGame();
    EXPECT_EQ(game().FightRoleName(), 2);
    // The stored bonus of 0.25 now applies to the second character: a base attack of 100 would
    // give 125.
    EXPECT_EQ(DamageManager::CalTotalAttack(), 1.25f * float(CfgCharacters::byId(2).attack));
}

TEST_F(StartUp, MissingFieldsLoadAsDefaultsAndUnknownPiecesStayInTheFile) {
    saves().saveJson(KeyType::roleInfo, "[]");
    // Piece 5 has an unknown id and piece 7 an unknown extra attribute; only piece 6 can be used.
    // Most other fields are absent and take their defaults.
    saves().saveJson(kGoodsKey, R"({"lastTime": -4, "items": [{"itemId": 9, "itemCount": 3}], "equips": [
        {"itemId": 9999, "guid": 5, "isWear": true}, {"itemId": 1, "guid": 6},
        {"itemId": 1, "guid": 7, "extraAttrIDs": [9999]}]})");
    startGame();

    EXPECT_EQ(game().Fightrolename, "roletufka");
    EXPECT_EQ(goods().countOf(ItemId::TalentBook), 3);
    EXPECT_THAT(goods().GetAllEquips(), ElementsAre(Field(&EquipData::guid, 6)));
    goods().RemoveEquip(6);
    // Removing piece 6 rewrites the entry. The two unusable pieces are not offered to the player
    // but are still written back, so their data is not lost.
    EXPECT_THAT(saves().load<SavedGoods>(kGoodsKey).equips,
                ElementsAre(Field(&EquipData::guid, 5), Field(&EquipData::guid, 7)));
}

TEST_F(StartUp, AValueOfTheWrongShapeGivesWayToTheLastGoodOneAndThePlayerIsTold) {
    startGame();
    addItemResource(ItemId::Gold, 777);
    // This start finds a sound profile that already holds the 777 gold, which makes it the good
    // state to return to.
    restartGame();
    EXPECT_FALSE(scene().find("Banner"));
    // Changes another entry after the good start, to show that only the broken one is set back.
    addItemResource(ItemId::HatScroll, 9);
    saves().save(KeyType::userItemInfo, "nonsense");

    restartGame();
    EXPECT_EQ(game().userItemInfo.usermoney, 777);
    EXPECT_EQ(goods().countOf(ItemId::HatScroll), 9) << "what changed since the good start stays";
    // The damaged profile is kept beside the repaired one.
    EXPECT_TRUE(std::filesystem::exists(profileFolder / "profile.damaged-1.db"));
    // The restart has no banner to look at yet; the message is checked in the main scene.
    enterScene("Main");
    ASSERT_TRUE(scene().find("Banner"));
    EXPECT_THAT(scene().find("Banner")->at<Text>("Words").text(), HasSubstr("已恢复"));

    const Vec2 banner = scene().find("Banner")->position();
    // A tap on the banner dismisses it.
    Pointer::get().press(banner);
    Pointer::get().release(banner);
    frames(2);
    EXPECT_FALSE(scene().find("Banner"));
}

TEST_F(StartUp, ASecondManagerChangesNothing) {
    startGame();
    const MyGameMgr* first = &game();
    // The second manager has isFly set. Were it to take over, it would grant equipment and the bag
    // below would not be empty.
    enterScene("Start", R"({"extends": "Prefabs/System/GameManager", "MyGameMgr": {"isFly": true}})");
    frames(2);
    EXPECT_EQ(&game(), first);
    EXPECT_EQ(BridgeClient::current(), first);
    EXPECT_THAT(goods().GetAllEquips(), IsEmpty());
}

}  // namespace
