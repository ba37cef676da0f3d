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

// Limits of the counts that the game loops over, each well above what the shipped content asks.
constexpr int kMostShots = 20;                     ///< missiles of one volley, shots of a burst, strikes of a rain
constexpr int kMostHitsOfABlow = 10;               ///< the hits of one blow or of the ultimate
constexpr int kMostDropsOfARun = 100;              ///< pieces of equipment that a run may drop
constexpr int kMostRerolls = 20;                   ///< re-rolls of one skill pick
constexpr int kMostScrollsOfAKill = 1000;          ///< each scroll that a monster drops is rolled on its own
constexpr int kMostOfAKill = 100000;               ///< gold or books that a monster drops
constexpr int kMostLife = 1000000;                 ///< a fight with a creature of more never ends
constexpr float kFastest = 100;                    ///< a creature faster than this leaves the map between two frames
constexpr float kFarthest = 100;                   ///< the reach of a creature, beyond which a fight cannot be found
constexpr int kWidestScatter = 20;                 ///< how far from its spawn point a monster may come into the fight
constexpr float kLongestSkillSeconds = 30;         ///< a skill's wind-up, wait or cool-down
constexpr int kLevelScene = 1, kPassageScene = 2;  ///< the kinds of map node
constexpr int kMostStarBonus = 10;                 ///< what a star adds, as a share of the stats
constexpr int kNoMonsters = CfgMonsterPool::kNone;

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

/// The values that a column may hold: from `least` (which the value must exceed if `strict`) up to `most`.
struct Bound {
    double least;
    bool strict;
    double most;

    /// Why `value` lies outside, or empty.
    std::string outside(double value) const {
        if (!std::isfinite(value))
            return fmt::format("{} is not a number that the game can use", value);
        if (strict && value <= least)
            return fmt::format("{} must be above {}", value, least);
        if (value < least)
            return fmt::format("{} is below {}", value, least);
        if (value > most)
            return fmt::format("{} is above {}, the most", value, most);
        return {};
    }
};

using Rule = std::function<void(FaultReport&)>;

void forEachValue(double value, auto each) {
    each(value);
}
void forEachValue(const std::vector<int>& values, auto each) {
    for (const int value : values)
        each(value);
}
void forEachValue(const std::vector<float>& values, auto each) {
    for (const float value : values)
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
                    forEachValue(row.*column.field, [&](double value) {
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

/// The seconds of a skill's wind-up, wait or cool-down.
template <class Row, class Field>
Rule seconds(Column<Row, Field> column) {
    return within(column, 0, kLongestSkillSeconds);
}

/// A general setting of CfgCommon.
Rule setting(CommonId id, Bound bound) {
    return bounded(COLUMN(CfgCommon, value), bound, [=](const CfgCommon& row) { return row.id == int(id); });
}
constexpr Bound kNotNegative{0, false, kNoLimit}, kPositive{0, true, kNoLimit}, kChance{0, false, 1};

/// A text that the code takes apart: it must match `shape`, which `what` tells in words.
template <class Row>
Rule shaped(Column<Row, std::string> column, std::string_view shape, std::string_view what) {
    return [=, pattern = std::regex(std::string(shape))](FaultReport& report) {
        report.attempt(placeOf<Row>(), [&] {
            for (const Row& row : Row::rows())
                report.require(std::regex_match(row.*column.field, pattern), column.placeIn(row),
                               "expected {}, not \"{}\"", what, row.*column.field);
        });
    };
}

/// What a fight needs of a creature's stats: it divides by speed, rate and life, and needs attack to progress.
template <class Row>
const std::vector<Rule>& creatureStats() {
    static const std::vector<Rule> all = {
        within(COLUMN(Row, life), 1, kMostLife),
        above(COLUMN(Row, attack), 0),
        share(COLUMN(Row, critical)),
        atLeast(COLUMN(Row, cri_dmg), 0),
        bounded(COLUMN(Row, move_speed), {0, true, kFastest}),
        bounded(COLUMN(Row, range), {0, true, kFarthest}),
        above(COLUMN(Row, att_rate), 0),
    };
    return all;
}

const std::vector<Rule>& ranges() {
    using enum CommonId;
    using Pool = CfgMonsterPool;
    static const std::vector<Rule> all = {
        // General settings. The row of the price of a run is whole, and the ultimate's charge at most 100: CommonRules.
        setting(UltimateFullCharge, kPositive),
        setting(UltimateChargePerHit, kPositive),
        setting(ConsumePower, {1, false, kNoLimit}),
        setting(PowerPerRecoveryTime, kPositive),
        setting(StrengthenTwoCriticalHit, kChance),
        setting(StrengthenThreeCriticalHit, kChance),
        setting(Look_GOLD_AD_TIMES, kNotNegative),
        setting(Look_DIAMOND_AD_TIMES, kNotNegative),
        setting(FreeLookADLimit, kNotNegative),
        setting(Look_AD_CD_ID, kNotNegative),
        setting(addtimes, kNotNegative),
        setting(StrengthenCostDiamond, kNotNegative),
        setting(BookCostDiamond, kNotNegative),
        setting(PowerLimit, kPositive),
        setting(UpdateSkillTime, {0, false, kMostRerolls}),
        setting(BossFlowSeconds, kPositive),
        setting(SkillWeightPerLevel, kNotNegative),
        within(COLUMN(CfgSound, type), 1, 2),
        within(COLUMN(CfgZGuideMask, ismask), 0, 1),
        within(COLUMN(CfgZGuideMask, isstop), 0, 1),

        // Characters and monsters, beside the stats that they share
        atLeast(COLUMN(CfgCharacters, armor), 0),
        above(COLUMN(CfgCharacters, view), 0),

        // Growth: what is paid for gives something, and no price is below 0
        above(COLUMN(CfgStarUp, piece), 0),
        within(COLUMN(CfgStarUp, star), 0, kMostStarBonus),
        above(COLUMN(CfgTalentUpgrade, consume), 0),
        atLeast(COLUMN(CfgTalent, lv_1), 0),
        within(COLUMN(CfgTalent, max_level), 1, 20),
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

        // Rewards and the shop: an offer for a video, and a box that is paid for, gives something
        above(COLUMN(CfgShopChest, coin_output), 0),
        above(COLUMN(CfgShopChest, diamond_output), 0),
        above(COLUMN(CfgShopChest, talent_output), 0),
        above(COLUMN(CfgShopChest, scroll_output), 0),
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
        within(COLUMN(CfgCheckIn, day), 1, 7),
        within(COLUMN(CfgCheckIn, isfirstweek), 0, 1),
        atLeast(COLUMN(CfgLevelReward, coin), 0),
        atLeast(COLUMN(CfgLevelReward, scroll), 0),
        atLeast(COLUMN(CfgLevelReward, book), 0),
        within(COLUMN(CfgLevelReward, equipment_times), 0, kMostDropsOfARun),
        share(COLUMN(CfgLevelReward, equip_chance)),
        share(COLUMN(CfgLevelReward, coin_chance)),
        share(COLUMN(CfgLevelReward, scroll_chance)),
        share(COLUMN(CfgLevelReward, book_chance)),
        within(COLUMN(CfgLevelReward, cion_drop), 0, kMostOfAKill),
        within(COLUMN(CfgLevelReward, scroll_drop), 0, kMostScrollsOfAKill),
        within(COLUMN(CfgLevelReward, book_drop), 0, kMostOfAKill),

        // Levels and their waves
        within(COLUMN(CfgLevel, monster_range), 0, kWidestScatter),
        within(COLUMN(CfgLevel, monster_elite_range), 0, kWidestScatter),
        within(COLUMN(CfgLevelInfo, scene_type), kLevelScene, kPassageScene),
        above(COLUMN(CfgLevel, life_up), 0),
        atLeast(COLUMN(CfgLevel, att_up), 0),
        shaped(COLUMN(CfgLevel, chapter_icon), "zj([1-9]|1[0-9]|20)", "zj and a number from 1 to 20"),
        within(COLUMN(Pool, num_common), kNoMonsters, Pool::kBodiesPerModel),
        within(COLUMN(Pool, num_elite), kNoMonsters, Pool::kBodiesPerModel),
        within(COLUMN(Pool, num_boss), kNoMonsters, Pool::kBodiesPerModel),
        within(COLUMN(CfgAbility, type), 1, std::ssize(kElements)),
        within(COLUMN(CfgAbilityComb, type), 1, std::ssize(kElements)),

        // The monsters' skills, and the ultimate
        above(COLUMN(CfgAceSkill, rate), 0),
        within(COLUMN(CfgAceSkill, times), 1, kMostHitsOfABlow),
        atLeast(COLUMN(CfgAceSkill, damage), 0),
        above(COLUMN(CfgMissile, speed), 0),
        seconds(COLUMN(CfgSkillMelee, cool_time)),
        seconds(COLUMN(CfgSkillMelee, dmg_trig)),
        within(COLUMN(CfgSkillMelee, dmg_count), 0, kMostHitsOfABlow),
        seconds(COLUMN(CfgSkillMelee, segment_time)),
        seconds(COLUMN(CfgSkillDash, prepare_time)),
        seconds(COLUMN(CfgSkillDash, cool_time)),
        above(COLUMN(CfgSkillDash, dash_distance), 0),
        above(COLUMN(CfgSkillDash, dash_speed), 0),
        atLeast(COLUMN(CfgSkillDash, crash_area), 0),
        atLeast(COLUMN(CfgSkillDash, dmg_times), 0),
        seconds(COLUMN(CfgSkillCircleHit, prepare_time)),
        seconds(COLUMN(CfgSkillCircleHit, cool_time)),
        seconds(COLUMN(CfgSkillCircleHit, dmg_time)),
        above(COLUMN(CfgSkillCircleHit, hit_radius), 0),
        atLeast(COLUMN(CfgSkillCircleHit, dmg_times), 0),
        seconds(COLUMN(CfgSkillSectorhit, prepare_time)),
        seconds(COLUMN(CfgSkillSectorhit, cool_time)),
        seconds(COLUMN(CfgSkillSectorhit, dmg_time)),
        above(COLUMN(CfgSkillSectorhit, hit_radius), 0),
        within(COLUMN(CfgSkillSectorhit, hit_angle), 1, 360),
        atLeast(COLUMN(CfgSkillSectorhit, dmg_times), 0),
        seconds(COLUMN(CfgSkillShockWave, prepare_time)),
        seconds(COLUMN(CfgSkillShockWave, cool_time)),
        above(COLUMN(CfgSkillShockWave, wave_length), 0),
        above(COLUMN(CfgSkillShockWave, wave_width), 0),
        above(COLUMN(CfgSkillShockWave, wave_speed), 0),
        atLeast(COLUMN(CfgSkillShockWave, dmg_times), 0),
        seconds(COLUMN(CfgSkillAreaHit, prepare_time)),
        seconds(COLUMN(CfgSkillAreaHit, cool_time)),
        above(COLUMN(CfgSkillAreaHit, dmg_radius), 0),
        seconds(COLUMN(CfgSkillAreaHit, waiting_time)),
        atLeast(COLUMN(CfgSkillAreaHit, dmg_times), 0),
        within(COLUMN(CfgSkillAreaHit, apply_num), 1, kMostShots),
        seconds(COLUMN(CfgSkillBigPinwheel, prepare_time)),
        seconds(COLUMN(CfgSkillBigPinwheel, backward)),
        seconds(COLUMN(CfgSkillBigPinwheel, cool_time)),
        above(COLUMN(CfgSkillBigPinwheel, dmg_radius), 0),
        atLeast(COLUMN(CfgSkillBigPinwheel, dmg_times), 0),
        bounded(COLUMN(CfgSkillBigPinwheel, dmg_interval), {0, true, kLongestSkillSeconds}),
        bounded(COLUMN(CfgSkillBigPinwheel, last_time), {0, true, kLongestSkillSeconds}),
        seconds(COLUMN(CfgSkillBigPinwheel, track_time)),
        seconds(COLUMN(CfgSkillBurstShoot, prepare_time)),
        seconds(COLUMN(CfgSkillBurstShoot, backward)),
        seconds(COLUMN(CfgSkillBurstShoot, cool_time)),
        atLeast(COLUMN(CfgSkillBurstShoot, dmg_times), 0),
        above(COLUMN(CfgSkillBurstShoot, range), 0),
        within(COLUMN(CfgSkillBurstShoot, shoot_num), 1, kMostShots),
        bounded(COLUMN(CfgSkillBurstShoot, shoot_time), {0, true, kLongestSkillSeconds}),
        seconds(COLUMN(CfgSkillMultiShoot, prepare_time)),
        seconds(COLUMN(CfgSkillMultiShoot, cool_time)),
        within(COLUMN(CfgSkillMultiShoot, missile_num), 1, kMostShots),
        within(COLUMN(CfgSkillMultiShoot, missile_angle), 0, 360),
        atLeast(COLUMN(CfgSkillMultiShoot, dmg_times), 0),
        seconds(COLUMN(CfgSkillThrowBomb, cool_time)),
        above(COLUMN(CfgSkillThrowBomb, curve_distance), 0),
        above(COLUMN(CfgSkillThrowBomb, dmg_radius), 0),
        seconds(COLUMN(CfgSkillThrowBomb, waiting_time)),
        atLeast(COLUMN(CfgSkillThrowBomb, dmg_times), 0),

        // The buffs: damage factors and times not below 0, chances and shares from 0 to 1
        share(COLUMN(CfgBuffAttackAddition, chance)),
        above(COLUMN(CfgBuffDot, last_time), 0),
        above(COLUMN(CfgBuffDot, dmg_time), 0),
        atLeast(COLUMN(CfgBuffDot, dmg_times), 0),
        above(COLUMN(CfgBuffSlow, last_time), 0),
        above(COLUMN(CfgBuffParalysis, time), 0),
        atLeast(COLUMN(CfgBuffAddWave, dmg_times), 0),
        share(COLUMN(CfgBuffAddWave, chance)),
        atLeast(COLUMN(CfgBuffAddWave, cd), 0),
        above(COLUMN(CfgBuffAttackRateCri, last_time), 0),
        atLeast(COLUMN(CfgBuffBounce, dmg_times), 0),
        atLeast(COLUMN(CfgBuffRangeBounce, value), 0),
        above(COLUMN(CfgBuffCircleBall, radius), 0),
        atLeast(COLUMN(CfgBuffCircleBall, dmg_times), 0),
        above(COLUMN(CfgBuffExplosionSprint, radius), 0),
        atLeast(COLUMN(CfgBuffExplosionSprint, dmg_times), 0),
        above(COLUMN(CfgBuffInvincibleSprint, last_time), 0),
        above(COLUMN(CfgBuffInvincibleSprint, interval_time), 0),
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
        within(COLUMN(CfgBuffAttackRate, value), 0, 0.9),  // the share of the interval that is cut away
        share(COLUMN(CfgBuffCriticalRate, value)),
        atLeast(COLUMN(CfgBuffCriticalUp, value), 0),
        share(COLUMN(CfgBuffWeakCritical, value)),
        atLeast(COLUMN(CfgBuffKillBoss, value), 0),
        atLeast(COLUMN(CfgBuffMaxHp, value), 0),
        atLeast(COLUMN(CfgBuffHpIncrease, value), 0),
        within(COLUMN(CfgBuffReduceDmg, value), 0, 0.9),  // no damage at all would make a run unending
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
