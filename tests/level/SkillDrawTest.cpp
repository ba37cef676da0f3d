/*
 * Checks how skill cards are drawn and which one is recommended. A draw takes the owned skills and
 * the number of refreshes so far; it first picks an element by skillweight(), then a row of that
 * element by SkillWeight(). offersOf() turns rows into offers with the ability to be gained, and
 * highlight() gives the index of the one to point at. The odds are checked by counting many draws.
 */
#include "level/skills/SkillDraw.h"
#include "support/GameTest.h"

using namespace testing;
using enum SkillOffer::Recommendation;

namespace {

class SkillDrawTest : public GameTest {
protected:
    static OwnedSkills owning(const std::vector<int>& ids) {
        OwnedSkills owned;
        for (const int id : ids)
            owned.push_back(&CfgAbility::byId(id));
        return owned;
    }
    static const CfgAbilityRandom* rowOf(int skillid) {
        return CfgAbilityRandom::find(&CfgAbilityRandom::skillid, skillid);
    }
};

TEST_F(SkillDrawTest, AnElementOneShortOfACombinationGainsWeightWithEveryRefresh) {
    const std::vector<int> fire = {1100, 1200, 1300, 1400, 1500, 1600};
    // Indexed by the number of fire skills owned. Two and five are one short of the third and the
    // sixth, so they weigh 3 after one refresh. The other counts weigh 1, as does an element of
    // which nothing is owned.
    const int expected[] = {1, 1, 3, 1, 1, 3, 1};
    for (int count = 0; count <= 6; ++count) {
        const OwnedSkills owned = owning({fire.begin(), fire.begin() + count});
        EXPECT_EQ(SkillDraw(owned, 1).skillweight(1), expected[count]) << count;
        EXPECT_EQ(SkillDraw(owned, 1).skillweight(2), 1);
    }
}

TEST_F(SkillDrawTest, DrawsThreeDifferentRowsAsOftenAsTheirWeightsSay) {
    const OwnedSkills owned = owning({1102, 1203});  // fire weighs 2 of 5; its rows 7, 0 and four times 15
    std::map<int, int> firstCards;
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i) {
        const auto rows = SkillDraw(owned, 0).RandomSkill();
        ASSERT_EQ(std::set(rows.begin(), rows.end()).size(), 3u);
        // 1203 is the top level, so row 1200 weighs 0 and must not come up, even as the second or
        // third card.
        ASSERT_THAT(rows, Not(Contains(rowOf(1200))));
        // Only the first card is counted: the rows of one draw differ, so the odds of the later
        // cards depend on what came before.
        ++firstCards[rows[0]->skillid];
    }
    // Fire gets 2/5 of 6000 draws and row 1100 gets 7/67 of those, about 251. Row 1300 gets 15/67,
    // about 537. Row 2100 shares 1/5 with five equal rows, so 200.
    EXPECT_NEAR(firstCards[1100], kDraws * 0.4 * 7 / 67, 60);
    EXPECT_NEAR(firstCards[1300], kDraws * 0.4 * 15 / 67, 80);
    EXPECT_NEAR(firstCards[2100], kDraws * 0.2 / 6, 60);
}

TEST_F(SkillDrawTest, OffersWhatIsLeftWhenThePoolRunsDry) {
    OwnedSkills owned;
    // The id of a row plus 3 is its skill's top level, after which the row has nothing to offer.
    for (const CfgAbilityRandom& row : CfgAbilityRandom::rows())
        owned.push_back(&CfgAbility::byId(row.skillid + 3));
    EXPECT_THAT(SkillDraw(owned, 0).RandomSkill(), IsEmpty());
    // Without the last two entries just two rows are open, so the draw returns two cards instead
    // of three.
    owned.resize(owned.size() - 2);
    EXPECT_THAT(SkillDraw(owned, 0).RandomSkill(), UnorderedElementsAre(rowOf(4500), rowOf(4600)));
}

TEST_F(SkillDrawTest, RecommendsAnUpgradeOverACombinationOverTheLowestPriority) {
    // Two fire skills are owned: 1500 would be the third and complete a combination, while 1100
    // would only rise from 1101 to 1102.
    const OwnedSkills owned = owning({1101, 1200});
    const SkillDraw draw(owned, 0);
    const auto offers = draw.offersOf({rowOf(2100), rowOf(1500), rowOf(1100)});
    EXPECT_EQ(offers[0].recommendation, None);
    EXPECT_EQ(offers[1].recommendation, Combination);
    EXPECT_EQ(offers[2].recommendation, Upgrade);
    EXPECT_EQ(offers[2].ability->id, 1102);
    EXPECT_EQ(SkillDraw::highlight(offers), 2);
    EXPECT_EQ(SkillDraw::highlight({offers[0], offers[1]}), 1);
    // None of these three is an upgrade or completes a combination, so priority decides.
    EXPECT_EQ(SkillDraw::highlight(draw.offersOf({rowOf(3500), rowOf(2100), rowOf(4300)})), 1);
}

TEST_F(SkillDrawTest, WeightsAsLargeAsAnIntKeepTheirOdds) {
    // A base weight of 2,000,000,000, of which each level owned loses 1,500,000,000: six fire rows weigh 12 billion.
    content.write("GameConfig/CfgCommon.csv", "-\nid,content,value\n-\n32,,2000000000\n33,,1500000000\n");
    EXPECT_EQ(SkillDraw(owning({1101}), 0).SkillWeight(*rowOf(1100)), 500'000'000);
    // 2,000,000,000 less two losses of 1,500,000,000 would be negative; the weight stops at 0.
    EXPECT_EQ(SkillDraw(owning({1102}), 0).SkillWeight(*rowOf(1100)), 0);
    std::map<int, int> firstCards;
    constexpr int kDraws = 4800;
    for (int i = 0; i < kDraws; ++i)
        ++firstCards[SkillDraw({}, 0).RandomSkill().at(0)->skillid];
    for (const int fire : {1100, 1300, 1600})  // a quarter of the draws, shared by six rows
        EXPECT_NEAR(firstCards[fire], kDraws / 4 / 6, 60) << fire;
}

}  // namespace
