/*
 * Checks equipment from the drop roll to the hero's totals: rolling pieces and extra attributes,
 * wearing and sorting them, strengthening parts, and the attack, life and fight power that result.
 * The game is started by the fixture, pieces enter the bag through give or addEquips, and goods()
 * decides what is worn. Totals are computed from the saved role attributes, talents and stars plus
 * the worn set, so a test can change a save and ask again at once. Random results are tested by
 * counting many rolls within wide bounds.
 */
#include <set>

#include "core/events/EventMgr.h"
#include "profile/DamageManager.h"
#include "profile/EquipmentAdditionData.h"
#include "profile/ObjectExtension.h"
#include "profile/RulesTest.h"
#include "profile/TalentUp.h"

using namespace engine;
using namespace testing;

namespace {

class Equipment : public RulesTest {
protected:
    Equipment() { startGame(); }

    static std::vector<int> idsOf(const std::vector<EquipData>& pieces) {
        const auto ids = std::views::transform(pieces, &ItemData::itemId);
        return {ids.begin(), ids.end()};
    }
};

TEST_F(Equipment, TheHerosTotalsFollowCharacterTalentsStarsAndGear) {
    saves().save(KeyType::roleAttr, RoleAttr{100, 1000, 0.5f, 0.25f});
    saves().save(KeyType::talentAttack_Lives, TalentAttack_Life{20, 100});
    goods().WearEquip(give(kSword), false);
    // Within one piece the later bonus to the same value replaces the earlier one, so the hat
    // gives 10%, not 30%. Across pieces they add up: 10% from the hat and 20% from the ring make
    // the factor 1.3.
    goods().WearEquip(give(kEpicHat, {kAttack20, kLife50, kAttack10}), false);  // the later attack bonus counts
    goods().WearEquip(give(kLegendRing, {kAttack20, kCoins25}), false);
    // This ring stays in the bag. Its life bonus must not show, so the last life factor remains
    // 1.5.
    give(kDivineRing, {kLife50});
    goods().setStrengthenLv(EquipPartType::Weapon, 2);

    EXPECT_FLOAT_EQ(DamageManager::CalTotalAttack(), 614.64f);  // (100 + 20 + 145.2 + 50) x 1.5 x 1.3
    EXPECT_FLOAT_EQ(DamageManager::CalTotalLife(), 3375);       // (1000 + 100 + 500 + 200) x 1.25 x 1.5
    // 614.64 x 3375 / 1000 = 2074.41, rounded up.
    EXPECT_EQ(DamageManager::getFightPower(), 2075);
    EXPECT_THAT(goods().getWearEquipAllAttr().buffIds, ElementsAre(210, 1050, 209, 210, 1150));
    // Unlike the totals, this summary does not add up the attack bonuses: it shows the ring's 0.2,
    // the last one.
    EXPECT_THAT(goods().getWearEquipAdjunction(), FieldsAre(0.2f, 0.5f, 0, 0, 0, 0, 0.25f, 0, 0));
}

TEST_F(Equipment, TotalsThatAreWholeOnPaperAreWhole) {
    struct Case {
        RoleAttr role;
        double attack, life;
        int fightPower;
    };
    // Single precision makes the first 440.99998; widening 0.13f to a double still gives 338.9999986, and 1.1 in a
    // double makes 110.00000000000001, whose fight power would round up to 122.
    for (const auto& [role, attack, life, fightPower] : {
             // Fight power is rounded up: 441 x 3360 / 1000 = 1481.76 gives 1482. The totals are
             // compared exactly on purpose, since a tolerance would hide the noise in question.
             Case{{420, 3200, 0.05f, 0.05f}, 441, 3360, 1482},
             Case{{300, 3000, 0.13f, 0.13f}, 339, 3390, 1150},
             Case{{100, 1000, 0.1f, 0.1f}, 110, 1100, 121},
         }) {
        saves().save(KeyType::roleAttr, role);
        EXPECT_EQ(DamageManager::CalTotalAttack(), attack);
        EXPECT_EQ(DamageManager::CalTotalLife(), life);
        EXPECT_EQ(DamageManager::getFightPower(), fightPower);
    }
}

TEST_F(Equipment, APieceIsRatedWithTheWornSetOnlyIfItsPartIsWorn) {
    const EquipData stick = give(kStick);
    goods().WearEquip(give(kEpicHat), false);
    // No weapon is worn yet, so the hat's 500 life is left out and the stick counts with 100 life:
    // 40 x 100 / 1000 = 4. With a weapon worn the hat is included, and 600 life gives 24.
    EXPECT_EQ(DamageManager::getOneEquipADDFightPower(stick), 4);  // 40 x 100
    goods().WearEquip(give(kSword), false);
    EXPECT_EQ(DamageManager::getOneEquipADDFightPower(stick), 24);  // 40 x 600
    EXPECT_EQ(goods().getPartBestEquip(EquipPartType::Weapon)->itemId, kSword);
    // A part without a piece gives an empty result, which callers have to test for.
    EXPECT_FALSE(goods().getPartBestEquip(EquipPartType::Shoes));
}

TEST_F(Equipment, WearingReplacesOnlyAWeakerPieceUnlessItIsAnExchange) {
    const Object listener;
    std::vector<std::int64_t> announced;
    EventMgr::AddListener(EventTypes::WearEquip, listener,
                          [&](const EquipData& now) { announced.push_back(now.guid); });
    const EquipData weak = give(kSword), stick = give(kStick), twin = give(kRankTwoStick);

    // Wearing without exchange is a request: the stick replaces the sword, but its twin and then
    // the sword are turned down without an event.
    for (const EquipData& piece : {weak, stick, twin, weak})
        goods().WearEquip(piece, false);
    EXPECT_THAT(announced, ElementsAre(weak.guid, stick.guid));
    goods().WearEquip(twin, true);
    // An exchange is carried out and announced even if the piece is already worn; the unknown guid
    // after it is ignored.
    goods().WearEquip(twin, true);
    goods().WearEquip(12345, true);
    EXPECT_THAT(announced, ElementsAre(_, _, twin.guid, twin.guid));
    EXPECT_THAT(idsOf(goods().GetAllNotWearEquips()), ElementsAre(kSword, kStick));
}

TEST_F(Equipment, TheBagIsSortedBySelectionRankAndQuality) {
    for (const int id : {kStick, kEpicHat, kRankTwoStick, kSword, kDivineRing})
        give(id);
    goods().WearEquip(give(kLegendRing), false);
    using enum EquipmentQuality;
    // Rank decides before quality, which is why a plain stick of rank two stands ahead of the
    // divine ring. The worn ring is not part of the bag.
    EXPECT_THAT(idsOf(goods().GetAllNotWearEquips()),
                ElementsAre(kRankTwoStick, kDivineRing, kEpicHat, kSword, kStick));
    // Selected qualities move to the front, and both halves keep the usual order inside.
    EXPECT_THAT(idsOf(goods().GetAllNotWearEquipsSelectedSort({Superior, Epic})),
                ElementsAre(kEpicHat, kSword, kRankTwoStick, kDivineRing, kStick));
    EXPECT_THAT(idsOf(goods().GetAllEquipsByQuality({Legend, Divine}, false)), ElementsAre(kDivineRing));
    EXPECT_THAT(goods().GetAllEquipsByQuality({Legend, Divine}, true), SizeIs(2));
}

TEST_F(Equipment, AKnownGuidReplacesOrRemovesItsPiece) {
    EquipData piece = give(kStick);
    piece.isWear = true;
    goods().AddOrUpdateEquip(piece);
    EXPECT_THAT(goods().GetAllEquips(), ElementsAre(Field(&EquipData::isWear, true)));
    piece.itemCount = 0;
    // The second copy finds its piece already removed; with a count of zero it must not be added
    // as a new one.
    goods().AddOrUpdateEquip({piece, piece});
    EXPECT_THAT(goods().GetAllEquips(), IsEmpty());
}

TEST_F(Equipment, NewPiecesNeverReplaceOldOnesAfterTheClockWasSetBack) {
    const DateTime start = WallClock::get().local();
    for (int round = 0; round < 6; ++round) {
        // Each round goes back to the same instant after a restart, so guids made from the clock
        // alone would repeat and overwrite pieces. Six rounds of three must leave 18.
        WallClock::get().simulate(start, 8 * 3600);
        ObjectExtension::addEquips({EquipData(kStick), EquipData(kStick), EquipData(kStick)});
        restartGame();
    }
    EXPECT_THAT(goods().GetAllEquips(), SizeIs(18));
}

TEST_F(Equipment, RollsFollowTheWeightsAmongUsablePiecesOfTheRank) {
    std::map<int, int> counts;
    for (int roll = 0; roll < 2000; ++roll)
        ++counts[goods().grenRandomEquipCfg(1, 1, 0, false).at(0)->id];
    // The weights are three to one, so about 1500 of 2000 rolls should be sticks. The bounds lie
    // some four standard deviations away, which makes a failure by chance rare.
    EXPECT_THAT(counts, ElementsAre(Pair(kStick, AllOf(Gt(1420), Lt(1580))), Pair(kSword, _)));
    // Rows that exist but cannot yield a piece give an empty list, while a row that does not exist
    // throws.
    for (const int hopeless : {3, 4})  // no weights, no pieces
        EXPECT_THAT(goods().grenRandomEquip(hopeless, 5, 0, false), IsEmpty());
    EXPECT_THROW(goods().grenRandomEquip(99, 5, 0, false), MissingRow);  // a row that the tables lack
}

TEST_F(Equipment, EveryFifthBoxEndsOnALegendOrDivinePiece) {
    const auto plain = AnyOf(kStick, kSword);
    // The third argument is the number of opened boxes. At 10, a multiple of five, the last piece
    // of the batch is forced up; the cases below show that 0, 4 and a switched-off guarantee force
    // nothing.
    EXPECT_THAT(idsOf(goods().grenRandomEquip(1, 5, 10, true)),
                ElementsAre(plain, plain, plain, plain, AnyOf(kLegendRing, kDivineRing)));
    for (const auto& [opened, guarantee] : {std::pair{0, true}, {4, true}, {10, false}})
        EXPECT_THAT(idsOf(goods().grenRandomEquip(1, 5, opened, guarantee)), Each(plain));
    // This row yields divine rings by itself. The repeats are there because a wrongly forced piece
    // could turn out divine by luck.
    for (int box = 0; box < 20; ++box)  // already paid, so never forced to a Legend
        EXPECT_THAT(idsOf(goods().grenRandomEquip(2, 5, 5, true)), Each(kDivineRing));
}

TEST_F(Equipment, ExtraAttributesComeWithQualityAndByWeight) {
    for (const auto& [id, count] : {std::pair{kSword, 0}, {kEpicHat, 2}, {kLegendRing, 3}, {kDivineRing, 4}})
        EXPECT_THAT(EquipData(id).extraAttrIDs, SizeIs(count));
    std::set<int> seen;
    for (int piece = 0; piece < 50; ++piece)
        for (const int id : EquipData(kDivineRing).extraAttrIDs)
            seen.insert(id);
    // kAttack20 does not turn up in 200 extras, so an attribute without weight is not rolled.
    EXPECT_THAT(seen, ElementsAre(kAttack10, kLife50, kCoins25));
}

TEST_F(Equipment, StrengtheningNeedsDiscountedGoldScrollsAndANextLevel) {
    const auto canStrengthenWith = [](int gold, int scrolls) {
        game().userItemInfo.usermoney = gold;
        // Old scrolls are removed first, so the bag holds exactly the given number at each check.
        goods().RemoveItem(ItemId::GloveScroll);
        ObjectExtension::addItemResource(ItemId::GloveScroll, scrolls);
        return goods().isPartCanStrengthen(EquipPartType::Glove);
    };
    TalentUp::Instance().DownEquipCoin(0.2f);
    EXPECT_THROW(TalentUp::Instance().DownEquipCoin(-0.1f), std::invalid_argument);
    // With the discount 81 gold and 2 scrolls are just enough; the next two lines take one away
    // from either side.
    EXPECT_TRUE(canStrengthenWith(81, 2));
    EXPECT_FALSE(canStrengthenWith(80, 2));
    EXPECT_FALSE(canStrengthenWith(81, 1));
    goods().addStrengthenLv(EquipPartType::Glove, 2);
    // The part is now at its highest level, so no amount of gold or scrolls helps.
    EXPECT_FALSE(canStrengthenWith(9999, 99));
    EXPECT_EQ(goods().getStrengthenLv(EquipPartType::Shoes), 0);
}

TEST_F(Equipment, AFightPowerBeyondAnIntShowsAsItsTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    const struct {
        int attack, life, fightPower;
    } cases[] = {{1000, 2'147'483'000, 2'147'483'000}, {1001, 2'147'483'000, kTop}, {kTop, kTop, kTop}};
    for (const auto& [attack, life, fightPower] : cases) {
        saves().save(KeyType::roleAttr, RoleAttr{attack, life, 0, 0});
        EXPECT_EQ(DamageManager::getFightPower(), fightPower) << attack << " x " << life;
    }
}

TEST_F(Equipment, ADiscountOfTheWholePriceOrMoreMakesStrengtheningFree) {
    // At 1.5 a plain multiplication would make the price negative, and strengthening would pay out
    // gold.
    for (const float discount : {1.f, 1.5f}) {
        TalentUp::Instance().DownEquipCoin(discount);
        EXPECT_EQ(goods().strengthenPrice(EquipPartType::Glove)->gold.itemCount, 0) << discount;
    }
}

TEST_F(Equipment, ABuffIdFindsItsValueByItsBand) {
    EquipmentAdditionData addition(kCoins25);
    EXPECT_EQ(addition.desc, "金");
    EXPECT_EQ(addition.effectValue, 0.25f);
    // These ids carry no value of their own, so they are accepted and leave the earlier 0.25 in
    // place.
    for (const int withoutValue : {0, 610, 1200})
        addition.setBuffId(withoutValue);
    // A failed lookup throws before anything is stored, as the unchanged value below shows.
    EXPECT_THROW(addition.setBuffId(249), ConfigError);
    EXPECT_EQ(addition.effectValue, 0.25f);
    EXPECT_THROW(EquipmentAdditionData(99), ConfigError);
}

/// Weights whose sums pass an int: a drop row of 4,000,000 in all, which the roll counts in thousandths, one whose
/// thresholds pass the top of a float, and extra attributes of 2,000,000,000 each.
class WideWeights : public RulesTest {
protected:
    // The tables have to be replaced before startGame.
    WideWeights() {
        table("CfgEquipmentDrop", "id,equipment_rank,weight_commom,weight_superior",
              "1,1,3000000,1000000 2,1,3e30,1e30");
        table("CfgEquipmentAddition", "id,name,group,buff,weight",
              "1,攻,1,209,2000000000 2,攻,1,210,2000000000 3,命,2,1050,2000000000");
        startGame();
    }
};

TEST_F(WideWeights, KeepTheirOdds) {
    for (const int drop : {1, 2}) {
        std::map<int, int> pieces;
        for (int roll = 0; roll < 2000; ++roll)
            ++pieces[goods().grenRandomEquipCfg(drop, 1, 0, false).at(0)->id];
        // Both rows keep the three to one odds of the small weights, so the same bounds apply.
        EXPECT_THAT(pieces, ElementsAre(Pair(kStick, AllOf(Gt(1420), Lt(1580))), Pair(kSword, _))) << drop;
    }
    std::map<int, int> extras;
    for (int piece = 0; piece < 50; ++piece)  // 200 extras, half of them of the attack group
        for (const int id : EquipData(kDivineRing).extraAttrIDs)
            ++extras[id];
    // About 100 attack extras fall on two equal weights, some 50 each. A sum that wrapped around
    // would push one of them out of the bounds or leave it out altogether.
    EXPECT_THAT(extras, ElementsAre(Pair(kAttack10, AllOf(Gt(20), Lt(80))), Pair(kAttack20, AllOf(Gt(20), Lt(80))),
                                    Pair(kLife50, _)));
}

}  // namespace
