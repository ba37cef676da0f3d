// The rows that the code reads by their ids. A missing one is told with what the game needs it for, before any rule
// that takes it for granted.

#include <algorithm>
#include <array>
#include <ranges>

#include "config/AllTables.h"
#include "config/BuffKinds.h"
#include "config/CommonId.h"
#include "config/GameCfgDataBase.h"
#include "config/GuideStage.h"
#include "config/ItemId.h"
#include "config/MonsterSkills.h"
#include "config/NamedRows.h"
#include "config/SoundId.h"
#include "config/StartingGoods.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/EffectBuffTables.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/LevelTables.h"
#include "config/tables/SkillTables.h"
#include "config/tables/StatBuffTables.h"

namespace {

// `purpose` closes the sentence "missing, but the game needs it for ...", so it has to read as a
// noun phrase.
struct NamedSetting {
    CommonId id;
    const char* purpose;
};

// Nothing ties this list to CommonId: a setting added there is looked for only once it has a line
// here.
constexpr NamedSetting kSettings[] = {
    {CommonId::UltimateFullCharge, "the ultimate's full charge"},
    {CommonId::UltimateChargePerHit, "the ultimate's charge per hit"},
    {CommonId::ConsumePower, "the energy that a run costs"},
    {CommonId::PowerPerRecoveryTime, "the seconds that a point of energy takes to come back"},
    {CommonId::StrengthenTwoCriticalHit, "the chance that a strengthening gains two levels"},
    {CommonId::StrengthenAdd, "the growth of a strengthen level"},
    {CommonId::Look_GOLD_AD_TIMES, "the free gold rewards of a day"},
    {CommonId::Look_DIAMOND_AD_TIMES, "the free diamond rewards of a day"},
    {CommonId::Look_AD_CD_ID, "the wait between two free rewards"},
    {CommonId::StrengthenCostDiamond, "the price of the scroll box"},
    {CommonId::BookCostDiamond, "the price of the book box"},
    {CommonId::IdleRewardCapSeconds, "the longest stretch of idle rewards"},
    {CommonId::PowerLimit, "the cap of energy"},
    {CommonId::FreeLookADLimit, "the free energy refills of a day"},
    {CommonId::StrengthenThreeCriticalHit, "the chance that a strengthening gains three levels"},
    {CommonId::Activity50, "the item of the first activity chest"},
    {CommonId::Activity100, "the item of the second activity chest"},
    {CommonId::Activity150, "the item of the third activity chest"},
    {CommonId::UpdateSkillTime, "the re-rolls of a skill pick"},
    {CommonId::addtimes, "the wait that each free reward adds"},
    {CommonId::AdTimeUp, "the longest wait for a free reward"},
    {CommonId::BossFlowSeconds, "the boss's escorts and the weight of a skill in the pick"},
    {CommonId::SkillWeightPerLevel, "the weight that a skill loses by level"},
};

/// Each on its own, so that a table that does not load keeps only its own rows quiet.
template <class Row, class Ids>
void requireRows(FaultReport& report, const Ids& ids, std::string_view purpose) {
    // The lambda borrows `ids` and `purpose`, and callers pass temporaries for the ids, so this
    // relies on judge running it before it returns.
    report.judge(placeOf<Row>(), [&](FaultReport& found) {
        // Each missing id is a fault of its own, under the same purpose. An empty list of ids asks
        // for nothing.
        for (const int id : ids)
            found.require(Row::find(id), fmt::format("{}: id {}", placeOf<Row>(), id),
                          "missing, but the game needs it for {}", purpose);
    });
}

template <class Row>
void requireRow(FaultReport& report, int id, std::string_view purpose) {
    requireRows<Row>(report, std::array{id}, purpose);
}

/// Where the skill `id` is looked for: the table that the ranges of CfgSkillList give it, or null.
const TableInfo* skillTable(int id) {
    // Static because the function returns a pointer into it; a local vector would be gone by then.
    static const std::vector<TableInfo> tables = allTables();
    // Both ends belong to the range: one from 100 to 199 holds 100 and 199, but not 200.
    const CfgSkillList* range =
        CfgSkillList::findIf([=](const CfgSkillList& row) { return row.id_from <= id && id <= row.id_end; });
    // Without a range, end() stands in for a failed search, so an id that no range holds and a
    // range that names no known table both come out as null.
    const auto table = range ? std::ranges::find(tables, range->name, &TableInfo::name) : tables.end();
    return table == tables.end() ? nullptr : &*table;
}

/// The skills that a monster's code learns by their ids, for each kind of monster that CfgMonsters has.
void requireMonsterSkills(FaultReport& report) {
    report.judge(placeOf<CfgSkillList>(), [&](FaultReport& found) {
        for (const MonsterSkills::Kit& kit : MonsterSkills::kKits) {
            // One monster of the kind is enough to make its kit needed. Its id serves only to tell
            // the designer who needs the skill.
            const CfgMonsters* monster =
                CfgMonsters::findIf([&](const CfgMonsters& row) { return MonsterSkills::isOfKind(row.skill, kit); });
            // With no monster of this kind in the table, nobody learns the kit, so its skills may
            // be missing.
            if (!monster)
                continue;
            const std::string purpose = fmt::format("{} of CfgMonsters id {}", kit.kind, monster->id);
            // A 0 in a kit is no skill. Unless it is dropped here, it would be looked up like an
            // id and could be told as missing.
            for (const int id : kit.skills | std::views::filter([](int id) { return id != 0; })) {
                const TableInfo* table = skillTable(id);
                if (!table) {
                    found.fault(placeOf<CfgSkillList>(),
                                fmt::format("no range holds the skill {}, but the game needs it for {}", id, purpose));
                    // There is no table to ask for this id, and `table` must not be read below.
                    // The kit's other skills are still checked.
                    continue;
                }
                const std::string file = GameCfgDataBase::fileOf(table->name);
                // The skills of one kit may lie in different tables, so each lookup is attempted
                // under the file of its own table rather than under that of CfgSkillList.
                found.attempt(file, [&] {
                    found.require(table->has(id), fmt::format("{}: id {}", file, id),
                                  "missing, but the game needs it for {}", purpose);
                });
            }
        }
    });
}

/// Ids from 1 to `last`.
auto upTo(int last) {
    // iota stops before its bound, hence the + 1: upTo(3) gives 1, 2 and 3. A `last` of 0 gives no
    // ids, and it must not be lower, as the bound could then not be reached from 1.
    return std::views::iota(1, last + 1);
}

}  // namespace

// A row that the code starts to read by a fixed id needs a line here, or its absence is not told
// by this check.
void checkNamedRows(FaultReport& report) {
    // One call for each setting, as each has its own purpose to tell. The enumerator's value is
    // the row's id.
    for (const auto& [id, purpose] : kSettings)
        requireRow<CfgCommon>(report, int(id), purpose);
    // These three purposes spell out the last id by hand, so a new last item, sound or stage needs
    // its text changed along with the constant.
    requireRows<CfgItems>(report, upTo(ItemId::CatPiece), "the items that it names, from 1 to 14");
    requireRows<CfgSound>(report, upTo(int(SoundId::BombThrow)), "the sounds that it plays, from 1 to 28");
    requireRows<CfgZGuideMask>(report, upTo(GuideStage::RetryFirstChapter), "the tutorial's stages, from 1 to 18");

    requireRow<CfgCharacters>(report, NamedRows::kHero, "the hero");
    requireRow<CfgTalent>(report, NamedRows::kStartSkillTalent, "the talent that starts a run with a skill pick");
    requireRows<CfgEquipments>(report, StartingGoods::kGiftEquipment, "the tutorial's gifts");
    requireRows<CfgEquipments>(report, StartingGoods::kDeveloperEquipment, "the developer's riches");
    // The whole run from 1 has to be there: a gap in the ids below kLastTestPiece is a fault too.
    requireRows<CfgEquipments>(report, upTo(NamedRows::kLastTestPiece), "the settlement's test mode");
    requireRow<CfgLevel>(report, NamedRows::kFirstLevel, "the tutorial's first fight");
    requireRow<CfgMonsters>(report, NamedRows::kCrowdKeeper, "the range at which the crowd is kept off the hero");

    requireRow<CfgMissile>(report, NamedRows::kArrowMissile, "the archers' arrows");
    requireRow<CfgMissile>(report, NamedRows::kBombMissile, "the monkeys' bombs");
    requireRow<CfgAceSkill>(report, NamedRows::kUltimate, "the hero's ultimate");
    // The ids from 1 to kHeroBlows in this table belong to the hero's blows, so a monster's skill
    // must not take the place of one.
    requireRows<CfgSkillMelee>(report, upTo(NamedRows::kHeroBlows), "the sounds of the hero's four blows");
    requireMonsterSkills(report);
    // Only the first member of the pair is used here, as the row's id.
    requireRow<CfgBuffChangeDmgTimes>(report, BuffKinds::chgDmgTimeRgeArr.first, "the change of the fire waves");
    requireRow<CfgEquipmentEnhance>(report, 1, "the first strengthen level");
}
