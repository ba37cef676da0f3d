// Talents, strengthening and stars at their limits. The scripts in play/hub/ take the usual ways through the pages.

#include "config/tables/GeneralTables.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "hub/HubComponents.h"
#include "hub/TopPanel_UICtrl.h"
#include "hub/equipment/Strengthening.h"
#include "hub/talents/TalentStorey.h"
#include "hub/talents/TalentTexts.h"
#include "profile/DataManage.h"
#include "profile/ObjectExtension.h"
#include "support/GameTest.h"
#include "support/TouchTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr int kBooks = 1000;

class GrowthTest : public WithFinger<GameTest> {
protected:
    GrowthTest() {
        startGame();
        ObjectExtension::addItemResource(ItemId::TalentBook, kBooks);
    }

    // The component types are registered first, because loading the scene needs them.
    // TopPanel_UICtrl::instance is read only after two frames, which let the scene come up, and 30
    // more give the chosen page time to open.
    void openPage(HubTab tab) {
        addHubComponents(ComponentTypes::get());
        SceneLoader::get().loadNow("Main");
        frames(2);
        TopPanel_UICtrl::instance->ChoosePanel(tab);
        frames(30);
    }
    static Node& at(std::string_view path) { return *Ref(scene().find(path)); }
    static std::string textOf(std::string_view path) { return at(path).require<Text>().plainText(); }
    void press(std::string_view path) {
        Ui::get().settle();
        tap(at(path));
        frames(2);
    }

    /// Saves that storey with all its talents full but for the first `unlearned`.
    static TalentStorey storeyWith(int number, int unlearned) {
        // Talents follow the order of the table. The size is compared before the push, so with
        // unlearned = 1 only the first one gets level 0.
        std::vector<TalentInfo> talents;
        for (const CfgTalent& row : CfgTalent::rows())
            if (row.tier == number)
                talents.push_back({row.id, std::ssize(talents) < unlearned ? 0 : row.max_level});
        saves().save(TalentStorey::kStoreyKey, number);
        saves().save(TalentStorey::kTalentsKey, talents);
        TalentStorey storey;
        storey.load();
        return storey;
    }
};

TEST_F(GrowthTest, TalentsAddAttackByStepsAndSetTheOtherKindsOutright) {
    TalentStorey storey;
    storey.load();
    for (int position = 0; position < storey.size(); ++position)
        for (int times = 0; times < 6; ++times)  // more than any of them has levels
            storey.UpTalent(position);

    EXPECT_TRUE(storey.isComplete());
    // Levels cost 10 books each and the storey has 19, so 190 are gone; presses beyond a talent's
    // top level cost nothing.
    EXPECT_EQ(goods().countOf(ItemId::TalentBook), kBooks - 19 * 10);
    // The totals are checked after a restart, which has to rebuild them from what was saved.
    restartGame();
    EXPECT_EQ(game().talentAttack_Lives.attack, 60);
    EXPECT_EQ(game().talentAttack_Lives.life, 600);
    // Crit ends at 0.02, the figure of its second level alone, not at 0.03, the sum of both
    // levels; attack above is a sum.
    const TalentUpItem& values = game().talentUpItem;
    EXPECT_THAT((std::array{values.crit, values.uponhook, values.startchooseskill, values.upuniqueskill}),
                ElementsAre(0.02f, 0.06f, 1, 0.09f));
}

TEST_F(GrowthTest, SevenDrawsFindTheLastOpenTalentMostOfTheTime) {
    const TalentStorey storey = storeyWith(1, 1);
    int found = 0;
    for (int i = 0; i < 10'000; ++i)
        found += storey.pick() == 0;
    // The figure fits seven draws among six talents: all miss the open one with a chance of
    // (5/6)^7, about 0.279, which leaves 0.721 or 7209 of 10,000. The standard deviation of such a
    // count is about 45, so 150 is more than three times that.
    EXPECT_NEAR(found, 7209, 150);
}

TEST_F(GrowthTest, TalentPopupsLeaveOutFiguresThatSayNothing) {
    struct Case {
        int id, level;
        const char *value, *next;
    };
    // Talent 1 at level 0 has no value yet and shows its bare name, talent 4 at its top level has
    // no next line, and talent 5 is a switch without a number, so its value at level 0 is empty.
    for (const Case c : {Case{1, 0, "攻击力", "下一级:攻击力+12"},
                         {3, 1, "暴击率+1%", "下一级:暴击率+2%"},
                         {4, 3, "挂机收益+6%", ""},
                         {5, 0, "", "下一级:开局可以选择一次技能"},
                         {5, 1, "开局可以选择一次技能", ""}}) {
        const TalentTexts texts = TalentTexts::inspected({CfgTalent::byId(c.id), c.level});
        EXPECT_EQ(texts.value, c.value);
        EXPECT_EQ(texts.next, c.next);
    }
}

TEST_F(GrowthTest, AFinishedStoreyWaitsForItsChapterAndThenOpensTheNextForNothing) {
    storeyWith(2, 0);
    game().presentchapter = 1;
    openPage(HubTab::Talent);
    press("UpgradeBtn");
    EXPECT_EQ(textOf("StoreyText"), "二");

    game().presentchapter = 2;
    // What counts is presentchapter; a current run that stands at an early level must not close
    // the next storey again.
    DataManage::Instance().SetCurChapterLevel(2, 1);  // a later run that ended early
    press("UpgradeBtn");
    EXPECT_EQ(saves().load<int>(TalentStorey::kStoreyKey), 3);
    EXPECT_EQ(goods().countOf(ItemId::TalentBook), kBooks);
}

TEST_F(GrowthTest, TheLastStoreyStaysAndLeavesTheTabsFree) {
    const int last = CfgTalent::rows().back().tier;
    storeyWith(last, 0);
    game().presentchapter = 6;
    openPage(HubTab::Talent);
    press("UpgradeBtn");
    press("UpgradeBtn");
    press("BtnMain");

    EXPECT_TRUE(scene().find("MainPanel"));
    EXPECT_FALSE(scene().find("TalentPoint"));  // books buy nothing more
    EXPECT_EQ(saves().load<int>(TalentStorey::kStoreyKey), last);
    EXPECT_EQ(goods().countOf(ItemId::TalentBook), kBooks);

    TopPanel_UICtrl::instance->ChoosePanel(HubTab::Talent);
    frames();
    EXPECT_EQ(textOf("UpgradeBtn/Text"), "已满级");
    EXPECT_FALSE(at("UpgradeBtn").require<Button>().interactable);
    EXPECT_FALSE(scene().find("TalentMoney"));
}

TEST_F(GrowthTest, ThePressThatFillsTheLastStoreyEndsThereAndFreesTheBar) {
    const int last = CfgTalent::rows().back().tier;
    TalentStorey storey = storeyWith(last, 0);
    std::vector<TalentInfo> talents = saves().load(TalentStorey::kTalentsKey, std::vector<TalentInfo>());
    // storeynum holds the talent's level, the second value storeyWith stores, so one level is now
    // missing.
    --talents.front().storeynum;
    saves().save(TalentStorey::kTalentsKey, talents);
    game().presentchapter = 6;
    openPage(HubTab::Talent);
    // A draw may land on a talent that is already full, so one press need not be enough. The local
    // press hides the method, hence this->.
    for (int press = 0; press < 5 && at("UpgradeBtn").require<Button>().interactable; ++press) {
        this->press("UpgradeBtn");
        play(4);
    }

    EXPECT_EQ(textOf("UpgradeBtn/Text"), "已满级");
    EXPECT_FALSE(scene().find("UpTalentMask"));
    EXPECT_EQ(saves().load<int>(TalentStorey::kStoreyKey), last);
    EXPECT_EQ(goods().countOf(ItemId::TalentBook), kBooks - storey.price().itemCount);
}

TEST_F(GrowthTest, LuckyStrengtheningsComeAtTheTablesChances) {
    RandomStream random(1);
    std::array<float, 4> share{};
    // The gain in levels is the index, and at() throws above 3. Each roll adds 1e-5, so the
    // 100,000 rolls sum to 1.
    for (int i = 0; i < 100'000; ++i)
        share.at(Strengthening::rollGain(random)) += 1e-5f;
    const float three = CfgCommon::number(CommonId::StrengthenThreeCriticalHit) + 0.001f;
    EXPECT_NEAR(share[3], three, 0.003);
    // Two is only rolled for when three has failed, hence the factor 1 - three.
    EXPECT_NEAR(share[2], (1 - three) * (CfgCommon::number(CommonId::StrengthenTwoCriticalHit) + 0.001f), 0.005);
}

TEST_F(GrowthTest, StrengtheningEndsAtTheTopLevel) {
    const int top = CfgEquipmentEnhance::rows().back().enhanceLevel;
    goods().WearEquip(givePiece(EquipPartType::Hat), true);
    goods().setStrengthenLv(EquipPartType::Hat, top - 1);
    ObjectExtension::addItemResource(ItemId::Gold, 99'999);
    ObjectExtension::addItemResource(ItemId::HatScroll, 9'999);
    // A gain of 3 on top - 1 would overshoot by two levels; the result is cut to top.
    Strengthening::strengthen(EquipPartType::Hat, 3);
    EXPECT_EQ(goods().getStrengthenLv(EquipPartType::Hat), top);

    openPage(HubTab::Equip);
    EXPECT_FALSE(scene().find("Slots/hat/redpoint"));
    press("Slots/hat");
    EXPECT_FALSE(at("strengthenBtn").require<Button>().interactable);
    EXPECT_FALSE(scene().find("Frame/items"));
}

TEST_F(GrowthTest, AStrengtheningThatRaisesNothingTakesNoPayment) {
    // The table's last row, the one that names the top level, is out of order: no strengthening would raise the hat.
    std::string table = engine::Resources::get().find("GameConfig/CfgEquipmentEnhance.csv", "")->read();
    // Only the second column changes, from 50 to 0, which puts the top level below the hat's 5. If
    // the row is not there, find returns npos and replace throws, so the test cannot go on with an
    // unchanged table.
    table.replace(table.find("\n50,50,"), 7, "\n50,0,");
    content.write("GameConfig/CfgEquipmentEnhance.csv", table);
    goods().WearEquip(givePiece(EquipPartType::Hat), true);
    goods().setStrengthenLv(EquipPartType::Hat, 5);
    ObjectExtension::addItemResource(ItemId::Gold, 99'999);
    ObjectExtension::addItemResource(ItemId::HatScroll, 9'999);

    openPage(HubTab::Equip);
    press("Slots/hat");
    press("strengthenBtn");
    play(1);
    EXPECT_EQ(goods().getStrengthenLv(EquipPartType::Hat), 5);
    EXPECT_TRUE(ObjectExtension::isItemEnough(ItemId::Gold, 99'999));
    EXPECT_TRUE(ObjectExtension::isItemEnough(ItemId::HatScroll, 9'999));
    EXPECT_EQ(at("HiteText").require<Text>().plainText(), "暂无奖励");
}

TEST_F(GrowthTest, FragmentsWonOnAnotherPageBuyTheLastStarAndNoMore) {
    game().roleInfos.front().Rolestar = 4;
    openPage(HubTab::Role);
    EXPECT_TRUE(scene().find("Content/NotRole"));
    press("BtnMain");
    // The fragments arrive while another page is open, so the role page has to count them anew
    // when it is chosen again.
    ObjectExtension::addItemResource(ItemId::TufkaPiece, 100);
    press("BtnRole");
    EXPECT_EQ(textOf("PieceText"), "100/40");

    press("UpBtn");
    // The first press pays 40 of 100 fragments for star 5; the second finds the top and must leave
    // the other 60.
    press("UpBtn");
    EXPECT_EQ(textOf("PieceText"), "已满级");
    EXPECT_EQ(game().roleInfos.front().Rolestar, 5);
    EXPECT_EQ(goods().countOf(ItemId::TufkaPiece), 60);
}

}  // namespace
