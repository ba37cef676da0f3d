// Characters, their stars, and the storeys of talents are laid out as the hub's pages read them.

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "config/NamedRows.h"
#include "config/Saturated.h"
#include "config/StartingGoods.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/LevelTables.h"

namespace {

// The second constant caps the loop over levels in checkTalent, so a max_level beyond what a row
// has values for is not followed.
constexpr int kTalentsPerStorey = 6, kMostLevels = CfgTalent::kLevels;

void checkCharacters(FaultReport& report) {
    const CfgCharacters& hero = CfgCharacters::byId(NamedRows::kHero);
    report.require(hero.show_model == NamedRows::kHeroName, placeOf(hero), "must be {}", NamedRows::kHeroName);
    for (const CfgCharacters& character : CfgCharacters::rows()) {
        // The comparison is exact, and id 1 passes it against itself.
        report.require(character.critical == hero.critical && character.cri_dmg == hero.cri_dmg, placeOf(character),
                       "a fight takes critical and cri_dmg from id 1, so all must share them");
        // The star row is looked up by the character's id and must also name that character in
        // role_id; the pointer is tested first because there may be no such row.
        const CfgStarUp* stars = CfgStarUp::find(character.id);
        report.require(stars && stars->role_id == character.id, placeOf(character), "needs the same id in CfgStarUp");
    }
}

// The comparison is strict: a view equal to the range is refused too. Only the hero's row is
// judged.
void checkHero(FaultReport& report) {
    const CfgCharacters& hero = CfgCharacters::byId(NamedRows::kHero);
    report.require(hero.view > hero.range, placeOf(hero), "the view must exceed the range");
}

/// `top` is the highest value of its kind in the storeys below, if there is one.
void checkTalent(FaultReport& report, const CfgTalent& talent, std::optional<float>& top) {
    const auto kind = TalentKind(talent.effect_type);
    const std::string place = placeOf(talent);
    // Integer division groups the ids by six: ids 1 to 6 give storey 1, and id 7 gives (7 - 1) / 6
    // + 1 = 2. This counts on ids that run from 1 without a gap.
    report.require(talent.tier == (talent.id - 1) / kTalentsPerStorey + 1, place, "a storey has six talents in a row");
    // The kind must lie within the enum's range from Attack to StartSkill, and two kinds inside
    // that range are refused as well.
    report.require(kind >= TalentKind::Attack && kind <= TalentKind::StartSkill &&
                       kind != TalentKind::CloseCombatHarm && kind != TalentKind::RemoteHarm,
                   place, "kind {} has no effect", talent.effect_type);
    // Its first level may gain nothing (0): each level after it gains on the one before, as the upgrade pays for.
    for (int level = 2; level <= std::min(talent.max_level, kMostLevels); ++level)
        report.require(talent.valueAt(level) > talent.valueAt(level - 1), place, "level {} gains nothing", level);

    // For these kinds a talent replaces the one of its kind below it instead of adding to it, so
    // taking a higher one must not lower the value. If the one below ends at 0.1, this one must
    // start above 0.1.
    if (kind >= TalentKind::Crit && kind <= TalentKind::StrengthenDiscount) {
        if (top)
            report.require(talent.valueAt(1) > *top, place, "its first level must exceed {}, which it replaces", *top);
        // Stored only after the comparison above, for the next talent of this kind; the reference
        // leads back into the map of checkTalents.
        top = talent.valueAt(talent.max_level);
        report.require(*top < 1, place, "its values are fractions below 1");
    }
}

void checkTalents(FaultReport& report) {
    report.require(CfgTalent::rows().size() % kTalentsPerStorey == 0, placeOf<CfgTalent>(), "the last storey is short");
    // Looking up a new kind creates an empty optional, which means nothing to compare with yet.
    // The rows must come from the lowest storey up, or the tops would be compared in the wrong
    // order.
    std::map<int, std::optional<float>> topOfKind;
    std::set<std::pair<int, int>> kindsByStorey;
    for (const CfgTalent& talent : CfgTalent::rows()) {
        checkTalent(report, talent, topOfKind[talent.effect_type]);
        // The insertion fails when the pair of storey and kind is already there, so the fault
        // falls on the second talent and not on the first.
        report.require(kindsByStorey.emplace(talent.tier, talent.effect_type).second, placeOf(talent),
                       "its storey already has a talent of this kind");
    }
    const CfgTalent& startSkill = CfgTalent::byId(NamedRows::kStartSkillTalent);
    report.require(TalentKind(startSkill.effect_type) == TalentKind::StartSkill && startSkill.max_level == 1,
                   placeOf(startSkill), "must be of kind 9, with one level");
}

/// Adding a level shifts the ids after it, which shows here.
bool closesAChapter(int levelId) {
    // The guard keeps levelId + 1 from overflowing at the largest int. With no next row the level
    // is the last of all, and closes its chapter; an id that is no level closes none.
    const CfgLevel* next = levelId < Saturated::kMost ? CfgLevel::find(levelId + 1) : nullptr;
    return CfgLevel::find(levelId) && (!next || next->level_id == 1);
}

/// The id of the last level of the chapter that holds `levelId`, or of the last chapter if none does.
int lastLevelOfItsChapter(int levelId) {
    const CfgLevel* level = CfgLevel::find(levelId);
    // Each matching row overwrites the one before, so the last in table order wins; 0 is left only
    // if there are no levels.
    int last = 0;
    for (const CfgLevel& row : CfgLevel::rows())
        if (!level || row.chapter_id == level->chapter_id)
            last = row.id;
    return last;
}

void checkStoreys(FaultReport& report) {
    for (const CfgTalentUpgrade& storey : CfgTalentUpgrade::rows()) {
        // Only the first storey's price is held to the gift; the other storeys pass this check at
        // any price.
        report.require(storey.tier != 1 || storey.consume <= StartingGoods::kGiftBooks, placeOf(storey),
                       "the tutorial's books must pay for the first talent");
        // The arguments are worked out even when the rule holds, so lastLevelOfItsChapter must
        // cope with any levelid, also one that names no level.
        report.require(closesAChapter(storey.levelid), placeOf(storey),
                       "levelid {} is not the last level of a chapter, after which the next storey opens: the last "
                       "level of its chapter is {}",
                       storey.levelid, lastLevelOfItsChapter(storey.levelid));
    }
}

}  // namespace

void checkGrowthRules(FaultReport& report) {
    report.judge(placeOf<CfgCharacters>(), checkCharacters);
    report.judge(placeOf<CfgTalent>(), checkTalents);
}

// Kept apart from checkGrowthRules, so that a caller can run these two without the checks of
// layout.
void checkGrowthDesign(FaultReport& report) {
    report.judge(placeOf<CfgCharacters>(), checkHero);
    report.judge(placeOf<CfgTalentUpgrade>(), checkStoreys);
}
