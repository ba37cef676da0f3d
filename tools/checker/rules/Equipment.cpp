// What the tables of equipment make of the game's formulas: every extra attribute is worth something, the strongest
// hero's fight power fits its number, and every piece has its icon.

#include "checker/Topics.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/LevelTables.h"
#include "core/ResManager.h"
#include "engine/content/Resources.h"
#include "profile/DamageManager.h"
#include "profile/EquipmentAdditionData.h"

namespace checker {
namespace {

// The attribute is built inside the attempt, so a row whose buff cannot be read is told as a fault
// at that row, and the rows after it are still checked.
void checkAddition(Report& report, const CfgEquipmentAddition& addition) {
    report.attempt(placeOf(addition), [&] {
        report.require(EquipmentAdditionData(addition.id).effectValue > 0, placeOf(addition), "its buff has no value");
    });
}

/// The most that the hero can have of attack or of life. `additionGroup` is the group of CfgEquipmentAddition for it.
float topTotal(int CfgCharacters::*ofCharacter, int CfgEquipments::*ofPiece, TalentKind kind, int additionGroup) {
    // Each source is maximised on its own, so the total is a ceiling and need not belong to one
    // real hero: the highest base value and the best star bonus may come from different
    // characters.
    int character = 0;
    float talents = 0, gear = 0, stars = 0, extra = 0;
    for (const CfgCharacters& row : CfgCharacters::rows())
        character = std::max(character, row.*ofCharacter);
    // Talents add up, each at its top level, while a talent of another kind adds 0.
    for (const CfgTalent& row : CfgTalent::rows())
        talents += TalentKind(row.effect_type) == kind ? row.valueAt(row.max_level) : 0;
    // The maximum of an empty list is undefined, so every row needs at least one star value.
    for (const CfgStarUp& row : CfgStarUp::rows())
        stars = std::max(stars, std::ranges::max(row.star));
    for (const CfgEquipmentAddition& row : CfgEquipmentAddition::rows())
        extra = std::max(extra, row.group == additionGroup ? EquipmentAdditionData(row.id).effectValue : 0);
    // A part that is not in the map yet starts at 0, so its first piece is compared with 0.
    std::map<int, int> bestOfPart;
    for (const CfgEquipments& row : CfgEquipments::rows())
        bestOfPart[row.part] = std::max(bestOfPart[row.part], row.*ofPiece);
    // The factor compounds once for each row of the strengthen table: a factor of 1.1 with 3 rows
    // gives 1.1 * 1.1 * 1.1 = 1.331.
    const float growth =
        std::pow(CfgCommon::number(CommonId::StrengthenAdd), float(CfgEquipmentEnhance::rows().size()));
    for (const int best : std::views::values(bestOfPart))
        gear += float(best) * growth;
    // The best extra is counted once for each part, as if every worn piece had it: 0.05 on six
    // parts would be 0.3.
    return DamageManager::Total(float(character), talents, gear, stars, 0, extra * kEquipParts.size(), 0);
}

void checkTopFightPower(Report& report) {
    const float attack = topTotal(&CfgCharacters::attack, &CfgEquipments::attack, TalentKind::Attack, 1);
    const float life = topTotal(&CfgCharacters::life, &CfgEquipments::life, TalentKind::Life, 2);
    // Compared as double, which holds 2,147,483,647 exactly; a float would round it up to
    // 2,147,483,648.
    report.require(double(DamageManager::FightingCapacity(attack, life)) < std::numeric_limits<int>::max(),
                   placeOf<CfgEquipments>(), "the fight power of attack {} and life {} does not fit 32 bits", attack,
                   life);
}

void checkIcons(Report& report) {
    for (const CfgEquipments& piece : CfgEquipments::rows()) {
        // Asks only whether the file exists. That it also parses and draws is the business of
        // checkFiles, which takes in everything under UIImgs/.
        const std::string icon = fmt::format("UIImgs/{}/{}", ResManager::GetEquipPartPath(piece.part), piece.icon);
        report.require(engine::Resources::get().find(icon, ".svg").has_value(), placeOf(piece), "there is no {}.svg",
                       icon);
    }
}

}  // namespace

void checkEquipment(Report& report) {
    for (const CfgEquipmentAddition& addition : CfgEquipmentAddition::rows())
        checkAddition(report, addition);
    checkTopFightPower(report);
    checkIcons(report);
}

}  // namespace checker
