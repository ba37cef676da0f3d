// Every piece can be rolled, resolved and strengthened, and a new player can pay for the tutorial's strengthenings.

#include <algorithm>
#include <array>

#include "config/StartingGoods.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/LevelTables.h"

namespace {

/// A piece rates (10 + attack) x (10 + life) / 1000, rounded up: with less attack and life together than this it can
/// rate 1, the least, and not be told from the weakest pieces.
constexpr int kLeastStats = 100;
// Together these pick the price rows that checkTutorialPrice adds up: three steps, each three
// levels above the last.
constexpr int kTutorialStrengthenings = 3, kLargestGain = 3;

// Only the first entry of the gift list is judged here; the entries after it may be of any part.
void checkGift(FaultReport& report) {
    const CfgEquipments& gift = CfgEquipments::byId(StartingGoods::kGiftEquipment.front());
    report.require(EquipPartType(gift.part) == EquipPartType::Weapon, placeOf(gift), "this gift must be a weapon");
}

void checkStrength(FaultReport& report) {
    // The sum is widened to 64 bits first, so two stats near the limit of an int cannot overflow
    // and pass or fail by accident.
    for (const CfgEquipments& piece : CfgEquipments::rows())
        report.require(std::int64_t(piece.attack) + piece.life >= kLeastStats, placeOf(piece),
                       "too weak to be told from other pieces");
}

void checkPieces(FaultReport& report) {
    for (const CfgEquipments& piece : CfgEquipments::rows()) {
        // A piece is matched by rank and quality together. The fault is placed at the convert
        // table, where the row is wanting, so pieces that share a pair give the same line, which
        // the report keeps once.
        const bool resolves = CfgEquipmentConvert::findIf(
            [&](const CfgEquipmentConvert& row) { return row.rank == piece.rank && row.quality == piece.quality; });
        report.require(resolves, placeOf<CfgEquipmentConvert>(), "no row for rank {}, quality {}", piece.rank,
                       piece.quality);
    }
}

void checkDrop(FaultReport& report, const CfgEquipmentDrop& drop) {
    // The order matters: the loop below takes the weight at index 0 for quality 1, index 1 for
    // quality 2, and so on.
    const std::array weights = {drop.weight_commom, drop.weight_superior, drop.weight_excellent,
                                drop.weight_epic,   drop.weight_legend,   drop.weight_divine};
    report.require(std::ranges::max(weights) > 0, placeOf(drop), "needs a positive weight");
    for (int quality = 1; quality <= std::ssize(weights); ++quality) {
        // From Legend up a quality counts as one that can come even at weight 0, so its rank needs
        // a usable piece all the same. Below Legend, a weight of 0 excuses the rank from having
        // one.
        const bool canCome = weights[quality - 1] > 0 || EquipmentQuality(quality) >= EquipmentQuality::Legend;
        const bool exists = CfgEquipments::findIf([&](const CfgEquipments& row) {
            return row.isuse == 1 && row.rank == drop.equipment_rank && row.quality == quality;
        });
        report.require(exists || !canCome, placeOf(drop), "no usable piece of quality {} has this rank", quality);
    }
}

void checkDrops(FaultReport& report) {
    for (const CfgEquipmentDrop& drop : CfgEquipmentDrop::rows())
        checkDrop(report, drop);
}

void checkStrengthening(FaultReport& report) {
    for (const CfgEquipmentEnhance& row : CfgEquipmentEnhance::rows())
        report.require(row.enhanceLevel == row.id, placeOf(row), "the level must equal the id");
}

void checkTutorialPrice(FaultReport& report) {
    // The tutorial's strengthenings are dearest when each gains the most levels.
    std::int64_t gold = 0, scrolls = 0;  // each price may be as large as an int
    for (int step = 0; step < kTutorialStrengthenings; ++step) {
        // Steps 0, 1 and 2 read ids 1, 4 and 7. The id serves as the level here, which
        // checkStrengthening holds the table to.
        const CfgEquipmentEnhance& price = CfgEquipmentEnhance::byId(step * kLargestGain + 1);
        gold += price.coinConsume;
        scrolls += price.scrollConsume;
    }
    const CfgLevelReward* firstWin = CfgLevelReward::find(&CfgLevelReward::chapter_id, 1);
    // The pointer is tested first, so a table without a reward for chapter 1 is told as a fault
    // and not read through null.
    report.require(firstWin && gold <= firstWin->coin && scrolls <= StartingGoods::kGiftScrolls,
                   placeOf<CfgEquipmentEnhance>(), "a new player cannot pay the tutorial's {} gold and {} scrolls",
                   gold, scrolls);
}

}  // namespace

// Each check is judged by itself, so one that throws, or that reads a table already at fault, does
// not silence the others.
void checkEquipmentRules(FaultReport& report) {
    report.judge(placeOf<CfgEquipments>(), checkGift);
    report.judge(placeOf<CfgEquipments>(), checkPieces);
    report.judge(placeOf<CfgEquipmentDrop>(), checkDrops);
    report.judge(placeOf<CfgEquipmentEnhance>(), checkStrengthening);
}

void checkEquipmentDesign(FaultReport& report) {
    report.judge(placeOf<CfgEquipments>(), checkStrength);
    report.judge(placeOf<CfgEquipmentEnhance>(), checkTutorialPrice);
}
