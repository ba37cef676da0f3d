// The range of every value column, one line each at the end of this file: what a designer may set it to and the game
// still work. A range is as wide as play allows, not as the shipped content happens to be.

#include <cmath>
#include <functional>
#include <limits>
#include <regex>
#include <type_traits>
#include <vector>

#include "config/AbilityLayout.h"
#include "config/CommonId.h"
#include "config/ContentPaths.h"
#include "config/Saturated.h"
#include "config/TableText.h"
#include "config/rules/Column.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/EffectBuffTables.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/LevelTables.h"
#include "config/tables/RewardTables.h"
#include "config/tables/SkillTables.h"
#include "config/tables/StatBuffTables.h"

namespace {

// The tops that the game needs. Every other value may be as large as the type that holds it: where a sum or a product
// made with it could pass an int, the game saturates it where it is stored.
/// The hits of a blow or of the ultimate are laid out at once, as one sequence, when it starts: 10000 take about
/// 1.6 ms, within a quarter of a frame.
constexpr int kMostHitsOfABlow = 10000;
/// Each scroll that a monster drops is rolled on its own, in the frame of the kill, and the ultimate can fell a
/// crowd of 20 in one frame: 20 kills of 1000 scrolls take about 3 ms, within a quarter of a frame.
constexpr int kMostScrollsOfAKill = 1000;
/// A creature's walk outruns the map beyond this: a hero of 999999999 hangs the first fight, and 1000 plays.
constexpr float kFastest = 1000;
/// A skill's wind-up or wait holds its owner until it ends: a monster stuck in a longer one stalls the fight.
constexpr float kLongestWait = 60;
constexpr int kMostArrowsBeyondTheFirst = CfgSkillMultiShoot::kArrowsInFlight - 1;  ///< a fan draws on the arrow pool
/// How far from its spawn point a monster may come into the fight: it walks to the hero from there. The first level
/// scattered over 500 takes four minutes of play rather than a minute and a half; over 1000 its monsters are still on
/// their way after 45 s in which the hero has nothing to fight.
constexpr int kWidestScatter = 500;
constexpr int kLevelScene = 1, kPassageScene = 2;  ///< the kinds of map node
constexpr int kNoMonsters = CfgMonsterPool::kNone;
constexpr double kFullTurn = 360;  ///< degrees: a sector or a fan spreads over at most one turn

constexpr double kNoLimit = std::numeric_limits<double>::infinity();
/// A setting that the game reads as a whole number is an int: beyond it the conversion has no meaning.
constexpr double kMostWhole = Saturated::kMost;

/// A value as the table wrote it: a float prints as a float (0.91), not as the double that it widens to.
template <class Value>
std::string written(Value value) {
    return fmt::format("{}", value);
}

/// The values that a column may hold: from `least` (which the value must exceed if `strict`) up to `most`.
struct Bound {
    double least;
    bool strict;
    double most;

    /// Why `value` lies outside, or empty.
    template <class Value>
    std::string outside(Value value) const {
        if (!std::isfinite(double(value)))
            return fmt::format("{} is not a number that the game can use", written(value));
        if (strict && value <= least)
            return fmt::format("{} must be above {}", written(value), least);
        if (value < least)
            return fmt::format("{} is below {}", written(value), least);
        if (value > most)
            return fmt::format("{} is above {}, the most", written(value), most);
        return {};
    }
};

using Rule = std::function<void(FaultReport&)>;

template <class Value>
void forEachValue(Value value, auto each) {
    each(value);
}
template <class Value>
void forEachValue(const std::vector<Value>& values, auto each) {
    for (const Value value : values)
        each(value);
}

template <class Row>
using RowTest = std::type_identity_t<std::function<bool(const Row&)>>;

/// Every value of the column, or of the rows that `only` takes, lies within `bound`.
template <class Row, class Field>
Rule bounded(Column<Row, Field> column, Bound bound, RowTest<Row> only = {}) {
    return [=](FaultReport& report) {
        report.attempt(placeOf<Row>(), [&] {
            for (const Row& row : Row::rows())
                if (!only || only(row))
                    forEachValue(row.*column.field, [&](auto value) {
                        if (const std::string what = bound.outside(value); !what.empty())
                            report.fault(column.placeIn(row), what);
                    });
        });
    };
}

template <class Row, class Field>
Rule atLeast(Column<Row, Field> column, double least) {
    return bounded(column, {least, false, kNoLimit});
}

template <class Row, class Field>
Rule above(Column<Row, Field> column, double least) {
    return bounded(column, {least, true, kNoLimit});
}

template <class Row, class Field>
Rule within(Column<Row, Field> column, double least, double most) {
    return bounded(column, {least, false, most});
}

/// A share or a chance, from 0 to 1.
template <class Row, class Field>
Rule share(Column<Row, Field> column) {
    return within(column, 0, 1);
}

/// The seconds of a skill's wind-up or wait.
template <class Row, class Field>
Rule seconds(Column<Row, Field> column) {
    return within(column, 0, kLongestWait);
}

/// The seconds before a skill comes again, as long as a designer likes: the owner fights on meanwhile.
template <class Row, class Field>
Rule coolDown(Column<Row, Field> column) {
    return atLeast(column, 0);
}

/// A count of hits that the game lays out as a sequence when the blow starts. A count below 1 still gives one hit.
template <class Row, class Field>
Rule hitsOfABlow(Column<Row, Field> column) {
    return bounded(column, {-kNoLimit, false, kMostHitsOfABlow});
}

/// A general setting of CfgCommon, as the game reads it: a number.
Rule setting(CommonId id, Bound bound) {
    return bounded(COLUMN(CfgCommon, value), bound, [=](const CfgCommon& row) { return row.id == int(id); });
}

/// A general setting that the game reads as a whole number, truncating it: it is judged as that whole number.
Rule wholeSetting(CommonId id, Bound bound) {
    return [=](FaultReport& report) {
        report.attempt(placeOf<CfgCommon>(), [&] {
            for (const CfgCommon* row : CfgCommon::where([&](const CfgCommon& one) { return one.id == int(id); })) {
                const double whole = std::trunc(double(row->value));
                std::string what = bound.outside(whole);
                if (!what.empty() && whole != row->value)
                    what = fmt::format("{} is read as the whole number {}: {}", written(row->value), whole, what);
                if (!what.empty())
                    report.fault(COLUMN(CfgCommon, value).placeIn(*row), what);
            }
        });
    };
}
constexpr Bound kChance{0, false, 1};
constexpr Bound kWhole{0, false, kMostWhole}, kPositiveWhole{1, false, kMostWhole};
constexpr Bound kAnyWhole{-kMostWhole - 1, false, kMostWhole};

/// A text that the code takes apart: it must match `shape`, which `what` tells in words.
template <class Row>
Rule shaped(Column<Row, std::string> column, std::string shape, std::string what) {
    return [=, pattern = std::regex(shape)](FaultReport& report) {
        report.attempt(placeOf<Row>(), [&] {
            for (const Row& row : Row::rows()) {
                const std::string& text = row.*column.field;
                if (text.empty())
                    report.fault(column.placeIn(row), fmt::format("is empty, but has to be {}", what));
                else
                    report.require(std::regex_match(text, pattern), column.placeIn(row), "expected {}, not \"{}\"",
                                   what, text);
            }
        });
    };
}

/// "zj7": the chapters' pictures are numbered from 1 to as many as their folders hold.
Rule chapterPictures() {
    std::string numbers = "[1-9]";
    for (int number = 10; number <= ContentPaths::kChapterPictures; ++number)
        numbers += fmt::format("|{}", number);
    return shaped(COLUMN(CfgLevel, chapter_icon), fmt::format("zj({})", numbers),
                  fmt::format("zj and a number from 1 to {}", ContentPaths::kChapterPictures));
}

/// What a fight needs of a creature's stats: it divides by life and by rate, and a creature that does not move, or
/// has no reach, never comes to blows.
template <class Row>
const std::vector<Rule>& creatureStats() {
    static const std::vector<Rule> all = {
        atLeast(COLUMN(Row, life), 1),  // its life bar is a share of its life
        share(COLUMN(Row, critical)),
        atLeast(COLUMN(Row, cri_dmg), 0),
        bounded(COLUMN(Row, move_speed), {0, true, kFastest}),
        above(COLUMN(Row, range), 0),
        above(COLUMN(Row, att_rate), 0),
    };
    return all;
}

const std::vector<Rule>& ranges() {
    using enum CommonId;
    using Pool = CfgMonsterPool;
    static const std::vector<Rule> all = {
        // General settings. The price of a run is whole, and the ultimate's charge at most 100: CommonRules. What the
        // game reads as a whole number is judged as that number: 0.5 seconds of recovery is 0, and the game divides
        // by it.
        setting(UltimateFullCharge, {0, true, kNoLimit}),  // the meter shows the charge as its share
        setting(UltimateChargePerHit, {0, true, kNoLimit}),
        wholeSetting(ConsumePower, kPositiveWhole),
        wholeSetting(PowerPerRecoveryTime, kPositiveWhole),  // the top bar divides the time waited by it
        setting(StrengthenTwoCriticalHit, kChance),
        setting(StrengthenThreeCriticalHit, kChance),
        wholeSetting(Look_GOLD_AD_TIMES, kWhole),
        wholeSetting(Look_DIAMOND_AD_TIMES, kWhole),
        wholeSetting(FreeLookADLimit, kWhole),
        wholeSetting(Look_AD_CD_ID, kWhole),
        wholeSetting(addtimes, kWhole),
        wholeSetting(AdTimeUp, kAnyWhole),  // at least row 18: CommonRules
        wholeSetting(StrengthenCostDiamond, kWhole),
        wholeSetting(BookCostDiamond, kWhole),
        wholeSetting(PowerLimit, kPositiveWhole),
        wholeSetting(UpdateSkillTime, kWhole),
        setting(BossFlowSeconds, {0, true, kMostWhole}),  // also a skill's weight, read as a whole number
        wholeSetting(SkillWeightPerLevel, kWhole),
        within(COLUMN(CfgSound, type), 1, 2),  // music or a sound: the kinds that the player's settings mute
        within(COLUMN(CfgZGuideMask, ismask), 0, 1),
        within(COLUMN(CfgZGuideMask, isstop), 0, 1),

        // Characters and monsters, beside the stats that they share
        above(COLUMN(CfgCharacters, attack), 0),  // his blows are what ends a fight
        atLeast(COLUMN(CfgMonsters, attack), 0),  // 0 is a monster that does no harm
        above(COLUMN(CfgCharacters, view), 0),    // he looks for monsters within it

        // Growth: no price is below 0, and 0 is free
        above(COLUMN(CfgStarUp, piece), 0),  // the role page shows the pieces owned as a share of the price
        atLeast(COLUMN(CfgStarUp, star), 0),
        atLeast(COLUMN(CfgTalentUpgrade, consume), 0),
        atLeast(COLUMN(CfgTalent, lv_1), 0),
        within(COLUMN(CfgTalent, max_level), 1, CfgTalent::kLevels),  // one column per level
        atLeast(COLUMN(CfgEquipmentEnhance, coinConsume), 0),
        atLeast(COLUMN(CfgEquipmentEnhance, scrollConsume), 0),
        above(COLUMN(CfgEquipmentConvert, convert_num), 0),
        atLeast(COLUMN(CfgEquipments, attack), 0),
        atLeast(COLUMN(CfgEquipments, life), 0),
        within(COLUMN(CfgEquipments, part), 1, int(kEquipParts.back())),
        within(COLUMN(CfgEquipments, isuse), 0, 1),
        within(COLUMN(CfgEquipments, quality), int(EquipmentQuality::Commom), int(EquipmentQuality::Divine)),
        within(COLUMN(CfgEquipmentConvert, quality), int(EquipmentQuality::Commom), int(EquipmentQuality::Divine)),
        within(COLUMN(CfgEquipmentDrop, quality_low), int(EquipmentQuality::Commom), int(EquipmentQuality::Divine)),
        within(COLUMN(CfgEquipmentDrop, quality_high), int(EquipmentQuality::Commom), int(EquipmentQuality::Divine)),

        // Rewards and the shop. A video is watched for gold or diamonds, and nothing tells the player that such an
        // offer is empty; a box that holds nothing is never paid for, and a book box of 0 or less is an empty box.
        above(COLUMN(CfgShopChest, coin_output), 0),
        above(COLUMN(CfgShopChest, diamond_output), 0),
        atLeast(COLUMN(CfgShopChest, scroll_output), 0),
        atLeast(COLUMN(CfgOfflineReward, coin_product), 0),
        atLeast(COLUMN(CfgOfflineReward, scroll_product), 0),
        atLeast(COLUMN(CfgOfflineReward, book_product), 0),
        atLeast(COLUMN(CfgChapterReward, coin), 0),
        atLeast(COLUMN(CfgChapterReward, diamond), 0),
        atLeast(COLUMN(CfgQuest, coinreward), 0),
        atLeast(COLUMN(CfgQuest, activereward), 0),
        above(COLUMN(CfgQuest, times), 0),
        atLeast(COLUMN(CfgAchieve, coinreward), 0),
        atLeast(COLUMN(CfgAchieve, yureward), 0),
        above(COLUMN(CfgAchieve, times), 0),
        within(COLUMN(CfgCheckIn, day), 1, CfgCheckIn::kDaysPerWeek),
        within(COLUMN(CfgCheckIn, isfirstweek), 0, 1),
        atLeast(COLUMN(CfgLevelReward, coin), 0),
        atLeast(COLUMN(CfgLevelReward, scroll), 0),
        atLeast(COLUMN(CfgLevelReward, book), 0),
        atLeast(COLUMN(CfgLevelReward, equipment_times), 0),
        share(COLUMN(CfgLevelReward, equip_chance)),
        share(COLUMN(CfgLevelReward, coin_chance)),
        share(COLUMN(CfgLevelReward, scroll_chance)),
        share(COLUMN(CfgLevelReward, book_chance)),
        atLeast(COLUMN(CfgLevelReward, cion_drop), 0),
        within(COLUMN(CfgLevelReward, scroll_drop), 0, kMostScrollsOfAKill),
        atLeast(COLUMN(CfgLevelReward, book_drop), 0),

        // Levels and their waves
        within(COLUMN(CfgLevel, monster_range), 0, kWidestScatter),
        within(COLUMN(CfgLevel, monster_elite_range), 0, kWidestScatter),
        within(COLUMN(CfgLevelInfo, scene_type), kLevelScene, kPassageScene),
        above(COLUMN(CfgLevel, life_up), 0),  // a monster's life bar is a share of its life times this
        atLeast(COLUMN(CfgLevel, att_up), 0),
        chapterPictures(),
        within(COLUMN(Pool, num_common), kNoMonsters, Pool::kBodiesPerModel),
        within(COLUMN(Pool, num_elite), kNoMonsters, Pool::kBodiesPerModel),
        within(COLUMN(Pool, num_boss), kNoMonsters, Pool::kBodiesPerModel),
        within(COLUMN(CfgAbility, type), 1, std::ssize(kElements)),
        within(COLUMN(CfgAbilityComb, type), 1, std::ssize(kElements)),

        // The monsters' skills, and the ultimate. A count of strikes or shots of 0 makes none.
        above(COLUMN(CfgAceSkill, rate), 0),  // the wait between its hits: at 0 they all fall in one frame
        hitsOfABlow(COLUMN(CfgAceSkill, times)),
        atLeast(COLUMN(CfgAceSkill, damage), 0),
        above(COLUMN(CfgMissile, speed), 0),  // a flight's time is its length divided by the speed
        coolDown(COLUMN(CfgSkillMelee, cool_time)),
        seconds(COLUMN(CfgSkillMelee, dmg_trig)),
        hitsOfABlow(COLUMN(CfgSkillMelee, dmg_count)),
        seconds(COLUMN(CfgSkillMelee, segment_time)),
        seconds(COLUMN(CfgSkillDash, prepare_time)),
        coolDown(COLUMN(CfgSkillDash, cool_time)),
        above(COLUMN(CfgSkillDash, dash_distance), 0),
        above(COLUMN(CfgSkillDash, dash_speed), 0),
        atLeast(COLUMN(CfgSkillDash, crash_area), 0),
        atLeast(COLUMN(CfgSkillDash, dmg_times), 0),
        seconds(COLUMN(CfgSkillCircleHit, prepare_time)),
        coolDown(COLUMN(CfgSkillCircleHit, cool_time)),
        seconds(COLUMN(CfgSkillCircleHit, dmg_time)),
        above(COLUMN(CfgSkillCircleHit, hit_radius), 0),
        atLeast(COLUMN(CfgSkillCircleHit, dmg_times), 0),
        seconds(COLUMN(CfgSkillSectorhit, prepare_time)),
        coolDown(COLUMN(CfgSkillSectorhit, cool_time)),
        seconds(COLUMN(CfgSkillSectorhit, dmg_time)),
        above(COLUMN(CfgSkillSectorhit, hit_radius), 0),
        within(COLUMN(CfgSkillSectorhit, hit_angle), 1, kFullTurn),
        atLeast(COLUMN(CfgSkillSectorhit, dmg_times), 0),
        seconds(COLUMN(CfgSkillShockWave, prepare_time)),
        coolDown(COLUMN(CfgSkillShockWave, cool_time)),
        above(COLUMN(CfgSkillShockWave, wave_length), 0),
        above(COLUMN(CfgSkillShockWave, wave_width), 0),
        above(COLUMN(CfgSkillShockWave, wave_speed), 0),
        atLeast(COLUMN(CfgSkillShockWave, dmg_times), 0),
        seconds(COLUMN(CfgSkillAreaHit, prepare_time)),
        coolDown(COLUMN(CfgSkillAreaHit, cool_time)),
        above(COLUMN(CfgSkillAreaHit, dmg_radius), 0),
        seconds(COLUMN(CfgSkillAreaHit, waiting_time)),
        atLeast(COLUMN(CfgSkillAreaHit, dmg_times), 0),
        atLeast(COLUMN(CfgSkillAreaHit, apply_num), 0),
        seconds(COLUMN(CfgSkillBigPinwheel, prepare_time)),
        seconds(COLUMN(CfgSkillBigPinwheel, backward)),
        coolDown(COLUMN(CfgSkillBigPinwheel, cool_time)),
        above(COLUMN(CfgSkillBigPinwheel, dmg_radius), 0),
        atLeast(COLUMN(CfgSkillBigPinwheel, dmg_times), 0),
        above(COLUMN(CfgSkillBigPinwheel, dmg_interval), 0),  // its strikes are its last_time divided by this
        bounded(COLUMN(CfgSkillBigPinwheel, last_time), {0, true, kLongestWait}),
        seconds(COLUMN(CfgSkillBigPinwheel, track_time)),
        seconds(COLUMN(CfgSkillBurstShoot, prepare_time)),
        seconds(COLUMN(CfgSkillBurstShoot, backward)),
        coolDown(COLUMN(CfgSkillBurstShoot, cool_time)),
        atLeast(COLUMN(CfgSkillBurstShoot, dmg_times), 0),
        above(COLUMN(CfgSkillBurstShoot, range), 0),
        atLeast(COLUMN(CfgSkillBurstShoot, shoot_num), 0),
        seconds(COLUMN(CfgSkillBurstShoot, shoot_time)),  // at most one bullet leaves in a frame
        seconds(COLUMN(CfgSkillMultiShoot, prepare_time)),
        coolDown(COLUMN(CfgSkillMultiShoot, cool_time)),
        within(COLUMN(CfgSkillMultiShoot, missile_num), 0, kMostArrowsBeyondTheFirst),  // a fan has this + 1 arrows
        within(COLUMN(CfgSkillMultiShoot, missile_angle), 0, kFullTurn),
        atLeast(COLUMN(CfgSkillMultiShoot, dmg_times), 0),
        coolDown(COLUMN(CfgSkillThrowBomb, cool_time)),
        above(COLUMN(CfgSkillThrowBomb, curve_distance), 0),
        above(COLUMN(CfgSkillThrowBomb, dmg_radius), 0),
        seconds(COLUMN(CfgSkillThrowBomb, waiting_time)),
        atLeast(COLUMN(CfgSkillThrowBomb, dmg_times), 0),

        // The buffs: damage factors and times not below 0 (a debuff or a buff of 0 seconds ends at the next step),
        // chances and shares from 0 to 1
        share(COLUMN(CfgBuffAttackAddition, chance)),
        atLeast(COLUMN(CfgBuffDot, last_time), 0),  // 0 burns once, as it ends
        atLeast(COLUMN(CfgBuffDot, dmg_time), 0),   // 0 burns at every step
        atLeast(COLUMN(CfgBuffDot, dmg_times), 0),
        atLeast(COLUMN(CfgBuffSlow, last_time), 0),
        atLeast(COLUMN(CfgBuffParalysis, time), 0),
        atLeast(COLUMN(CfgBuffAddWave, dmg_times), 0),
        share(COLUMN(CfgBuffAddWave, chance)),
        atLeast(COLUMN(CfgBuffAddWave, cd), 0),
        atLeast(COLUMN(CfgBuffAttackRateCri, last_time), 0),
        atLeast(COLUMN(CfgBuffBounce, dmg_times), 0),
        atLeast(COLUMN(CfgBuffRangeBounce, value), 0),
        above(COLUMN(CfgBuffCircleBall, radius), 0),  // the ball circles the hero at it, facing him
        atLeast(COLUMN(CfgBuffCircleBall, dmg_times), 0),
        above(COLUMN(CfgBuffExplosionSprint, radius), 0),  // its blast is drawn at this scale
        atLeast(COLUMN(CfgBuffExplosionSprint, dmg_times), 0),
        atLeast(COLUMN(CfgBuffInvincibleSprint, last_time), 0),
        atLeast(COLUMN(CfgBuffInvincibleSprint, interval_time), 0),  // 0 shields every sprint
        share(COLUMN(CfgBuffRecoveryHp, rate)),
        share(COLUMN(CfgBuffRecoveryHp, value)),
        share(COLUMN(CfgBuffRecoveryHpLevel, value)),
        atLeast(COLUMN(CfgBuffAttackUp, value), 0),
        atLeast(COLUMN(CfgBuffAttackUp, time), -1),  // -1 lasts for good
        share(COLUMN(CfgBuffAttackUpByLifeLimit, life_limit)),
        atLeast(COLUMN(CfgBuffAttackUpByLifeLimit, value), 0),
        above(COLUMN(CfgBuffAttackUpLife, life_reduce), 0),
        atLeast(COLUMN(CfgBuffAttackUpLife, dmg_grow), 0),
        atLeast(COLUMN(CfgBuffAttackUpLife, max_grow), 0),
        above(COLUMN(CfgBuffAttackRate, value), -1),  // the combo's waits are divided by 1 + this
        share(COLUMN(CfgBuffCriticalRate, value)),
        atLeast(COLUMN(CfgBuffCriticalUp, value), 0),
        share(COLUMN(CfgBuffWeakCritical, value)),
        atLeast(COLUMN(CfgBuffKillBoss, value), 0),
        atLeast(COLUMN(CfgBuffMaxHp, value), 0),
        atLeast(COLUMN(CfgBuffHpIncrease, value), 0),
        atLeast(COLUMN(CfgBuffReduceDmg, value), 0),  // 1 or more leaves no damage: a hit never heals
        atLeast(COLUMN(CfgBuffSprintDistance, value), 0),
        atLeast(COLUMN(CfgBuffLevelCoinUp, value), 0),
        atLeast(COLUMN(CfgBuffChangeDmgTimes, value), 0),
        atLeast(COLUMN(CfgBuffChangeTime, value), -1),
    };
    return all;
}

}  // namespace

void checkValueRanges(FaultReport& report) {
    // A value out of its range that follows from a row gone missing, or from a gap in the ids, is not told again.
    for (const std::vector<Rule>* rules : {&ranges(), &creatureStats<CfgCharacters>(), &creatureStats<CfgMonsters>()})
        for (const Rule& rule : *rules)
            report.judge(TableText::kFolder, rule);
}
