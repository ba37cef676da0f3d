// Every piece can be rolled, rated, strengthened and resolved, and the pieces that the code names exist.

#include "checker/Topics.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/LevelTables.h"
#include "profile/DamageManager.h"
#include "profile/EquipmentAdditionData.h"
#include "profile/StartingGoods.h"
#include "profile/TalentUp.h"
#include "profile/records/EquipData.h"

namespace checker {
namespace {

/// The settlement's test mode draws from the ids up to this one.
constexpr int kLastTestPiece = 60;
/// Below this much attack and life together, all pieces tie at fight power 1.
constexpr int kLeastStats = 100;
constexpr int kTutorialStrengthenings = 3, kLargestGain = 3;

void checkNamedPieces(Report& report) {
    const auto requirePiece = [&](int id) {
        report.require(CfgEquipments::find(id), placeOf<CfgEquipments>(), "the code names id {}, which is missing", id);
    };
    std::ranges::for_each(StartingGoods::kGiftEquipment, requirePiece);
    std::ranges::for_each(StartingGoods::kDeveloperEquipment, requirePiece);
    std::ranges::for_each(std::views::iota(1, kLastTestPiece + 1), requirePiece);
    if (const CfgEquipments* gift = CfgEquipments::find(StartingGoods::kGiftEquipment.front()))
        report.require(EquipPartType(gift->part) == EquipPartType::Weapon, placeOf(*gift),
                       "this gift must be a weapon");
}

void checkPiece(Report& report, const CfgEquipments& piece) {
    report.require(piece.attack + piece.life >= kLeastStats, placeOf(piece), "too weak to be told from other pieces");
    const bool resolves = CfgEquipmentConvert::findIf(
        [&](const CfgEquipmentConvert& row) { return row.rank == piece.rank && row.quality == piece.quality; });
    report.require(resolves, placeOf<CfgEquipmentConvert>(), "no row for rank {}, quality {}", piece.rank,
                   piece.quality);
}

void checkDrop(Report& report, const CfgEquipmentDrop& drop) {
    const std::array weights = {drop.weight_commom, drop.weight_superior, drop.weight_excellent,
                                drop.weight_epic,   drop.weight_legend,   drop.weight_divine};
    report.require(std::ranges::min(weights) >= 0 && std::ranges::max(weights) > 0, placeOf(drop),
                   "needs a positive weight, and no negative one");
    for (int quality = 1; quality <= std::ssize(weights); ++quality) {
        const bool canCome = weights[quality - 1] > 0 || EquipmentQuality(quality) >= EquipmentQuality::Legend;
        const bool exists = CfgEquipments::findIf([&](const CfgEquipments& row) {
            return row.isuse == 1 && row.rank == drop.equipment_rank && row.quality == quality;
        });
        report.require(exists || !canCome, placeOf(drop), "no usable piece of quality {} has this rank", quality);
    }
}

void checkAddition(Report& report, const CfgEquipmentAddition& addition) {
    report.require(addition.weight > 0, placeOf(addition), "the weight must be positive");
    report.attempt(placeOf(addition), [&] {
        report.require(EquipmentAdditionData(addition.id).effectValue > 0, placeOf(addition), "its buff has no value");
    });
}

void checkStrengthening(Report& report) {
    requireIdsInOrder<CfgEquipmentEnhance>(report);
    for (const CfgEquipmentEnhance& row : CfgEquipmentEnhance::rows())
        report.require(row.enhanceLevel == row.id && row.scrollConsume >= 1, placeOf(row),
                       "the level must equal the id, and cost at least one scroll");

    // The tutorial's strengthenings are dearest when each gains the most levels.
    int gold = 0, scrolls = 0;
    for (int step = 0; step < kTutorialStrengthenings; ++step) {
        const CfgEquipmentEnhance& price = CfgEquipmentEnhance::byId(step * kLargestGain + 1);
        gold += price.coinConsume;
        scrolls += price.scrollConsume;
    }
    const CfgLevelReward* firstWin = CfgLevelReward::find(&CfgLevelReward::chapter_id, 1);
    report.require(firstWin && gold <= firstWin->coin && scrolls <= StartingGoods::kGiftScrolls,
                   placeOf<CfgEquipmentEnhance>(), "a new player cannot pay the tutorial's {} gold and {} scrolls",
                   gold, scrolls);
}

/// The most that the hero can have of attack or of life. `additionGroup` is the group of CfgEquipmentAddition for it.
float topTotal(int CfgCharacters::*ofCharacter, int CfgEquipments::*ofPiece, TalentKind kind, int additionGroup) {
    int character = 0;
    float talents = 0, gear = 0, stars = 0, extra = 0;
    for (const CfgCharacters& row : CfgCharacters::rows())
        character = std::max(character, row.*ofCharacter);
    for (const CfgTalent& row : CfgTalent::rows())
        talents += TalentKind(row.effect_type) == kind ? row.valueAt(row.max_level) : 0;
    for (const CfgStarUp& row : CfgStarUp::rows())
        stars = std::max(stars, std::ranges::max(row.star));
    for (const CfgEquipmentAddition& row : CfgEquipmentAddition::rows())
        extra = std::max(extra, row.group == additionGroup ? EquipmentAdditionData(row.id).effectValue : 0);
    std::map<int, int> bestOfPart;
    for (const CfgEquipments& row : CfgEquipments::rows())
        bestOfPart[row.part] = std::max(bestOfPart[row.part], row.*ofPiece);
    const float growth =
        std::pow(CfgCommon::number(CommonId::StrengthenAdd), float(CfgEquipmentEnhance::rows().size()));
    for (const int best : std::views::values(bestOfPart))
        gear += float(best) * growth;
    return DamageManager::Total(float(character), talents, gear, stars, 0, extra * kEquipParts.size(), 0);
}

void checkTopFightPower(Report& report) {
    const float attack = topTotal(&CfgCharacters::attack, &CfgEquipments::attack, TalentKind::Attack, 1);
    const float life = topTotal(&CfgCharacters::life, &CfgEquipments::life, TalentKind::Life, 2);
    report.require(double(DamageManager::FightingCapacity(attack, life)) < std::numeric_limits<int>::max(),
                   placeOf<CfgEquipments>(), "the fight power of attack {} and life {} does not fit 32 bits", attack,
                   life);
}

}  // namespace

void checkEquipment(Report& report) {
    checkNamedPieces(report);
    for (const CfgEquipments& piece : CfgEquipments::rows())
        checkPiece(report, piece);
    for (const CfgEquipmentDrop& drop : CfgEquipmentDrop::rows())
        checkDrop(report, drop);
    for (const CfgEquipmentAddition& addition : CfgEquipmentAddition::rows())
        checkAddition(report, addition);
    checkStrengthening(report);
    checkTopFightPower(report);
}

}  // namespace checker
