// Every value column's declaration, one line each at the end of this file: how the game reads it, what a designer may
// set it to and the game still work, and why. A bound is as wide as play allows, not as the shipped content happens
// to be: a value beyond it is a fault (a crash, a hang, a fight that nothing ends, a balance lowered), and what is
// only long, hard or odd is for the checker's advice. No other rule bounds a column; rules across rows and tables
// take the columns' bounds for granted.

#include "config/rules/ColumnRules.h"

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
// made with it could pass an int, the game works it out wide and saturates it where it is stored, so a large value
// is no fault of the table.
/// The hits of a blow or of the ultimate are laid out at once, as one sequence, when it starts: 10000 take about
/// 1.6 ms, within a quarter of a frame.
constexpr int kMostHitsOfABlow = 10000;
/// Each scroll that a monster drops is rolled on its own, in the frame of the kill, and the ultimate can fell a
/// crowd of 20 in one frame: 20 kills of 1000 scrolls take about 3 ms, within a quarter of a frame.
constexpr int kMostScrollsOfAKill = 1000;
/// A creature's walk outruns the map beyond this: a hero of 999999999 hangs the first fight, and 1000 plays.
constexpr float kFastest = 1000;
constexpr int kMostArrowsBeyondTheFirst = CfgSkillMultiShoot::kArrowsInFlight - 1;  ///< a fan draws on the arrow pool
/// How far from its spawn point a monster may come into the fight: it walks to the hero from there. Over 1000 the
/// first level's monsters are still on their way after 45 s in which the hero has nothing to fight, and the sweep
/// takes a level whose monsters never come for a stuck one; 500 plays, in four minutes rather than a minute and a half.
constexpr int kWidestScatter = 500;
constexpr int kLevelScene = 1, kPassageScene = 2;  ///< the kinds of map node
constexpr int kNoMonsters = CfgMonsterPool::kNone;
constexpr double kFullTurn = 360;  ///< degrees: a sector or a fan spreads over at most one turn
constexpr float kUltimateCost = 100;
/// The idle reward stops adding up after 12 hours, whatever the table says: the panel tells the cap from row 21.
constexpr double kIdleSeconds = 12 * 60 * 60;
constexpr double kSteepestStrengthening = 1.2;
constexpr int kBossType = 4, kCommonType = 2;
constexpr std::size_t kMostStars = 5;
constexpr std::size_t kMonsterKinds = 3;  ///< the ranks of a monster: ordinary, elite and boss

constexpr double kNoLimit = std::numeric_limits<double>::infinity();
/// What an int holds: a whole setting is read within it, and an int column cannot pass it.
constexpr double kMostWhole = Saturated::kMost;

constexpr Bound from(double least) {
    return {least, false, kNoLimit, false};
}
constexpr Bound above(double least) {
    return {least, true, kNoLimit, false};
}
constexpr Bound within(double least, double most) {
    return {least, false, most, false};
}
constexpr Bound kShare = within(0, 1);
constexpr Bound kWhole = within(0, kMostWhole), kPositiveWhole = within(1, kMostWhole);

// The reasons that many columns share.
constexpr const char* kPays =
    "the game adds it to a balance or a count of the player's, and below 0 it would take from it";
constexpr const char* kPrice = "the game takes it from the player's balance, and below 0 it would pay him instead";
constexpr const char* kChance = "a chance or a share: the game rolls it, or takes it as a fraction of a whole";
constexpr const char* kStrikes = "a factor of the damage of a strike: below 0 it would heal what it strikes";
constexpr const char* kWait =
    "the seconds of a wind-up or a wait, which a skill's timeline is laid out by: below 0 a step would come before "
    "the one that starts it";
constexpr const char* kCoolDown = "the seconds before a skill comes again: below 0 it would come before it ends";
constexpr const char* kLasting =
    "the seconds that a buff or a debuff lasts: below 0 its timer would never reach its end";
constexpr const char* kRadius = "the size of a blow's area, which the game draws and scales by it: 0 or less has none";
constexpr const char* kKillChance =
    "the chance of a drop from an ordinary monster, an elite and a boss, which the game reads by those places";
constexpr const char* kKillDrop =
    "the drop of an ordinary monster, an elite and a boss, which the game reads by those places: below 0 it would "
    "take from the player";
constexpr const char* kKinds = "a kind that the code knows: any other matches no case, and the row does nothing";

template <class Field>
constexpr Reading readingOf() {
    if constexpr (std::is_same_v<Field, std::vector<int>>)
        return Reading::WholeList;
    else if constexpr (std::is_same_v<Field, std::vector<float>>)
        return Reading::FloatList;
    else if constexpr (std::is_floating_point_v<Field>)
        return Reading::Float;
    else
        return Reading::Whole;
}

std::string number(double value) {
    return fmt::format("{}", value);
}

/// Why `value` lies outside `bound`, or empty.
std::string outside(const Bound& bound, double value) {
    if (!std::isfinite(value))
        return "is not a number that the game can use";
    if (bound.strictLeast && value <= bound.least)
        return fmt::format("must be above {}", number(bound.least));
    if (value < bound.least)
        return fmt::format("is below {}", number(bound.least));
    if (bound.strictMost && value >= bound.most)
        return fmt::format("must be below {}", number(bound.most));
    if (value > bound.most)
        return fmt::format("is above {}, the most", number(bound.most));
    return {};
}

/// The value as the table writes it: its cell, or the element `index` of its list; the value itself if the text is
/// not to be had.
template <class Value>
std::string written(std::string_view table, int id, std::string_view column, std::size_t index, Value value) {
    const std::optional<std::string> cell = GameCfgDataBase::cellText(table, std::to_string(id), column);
    if (!cell)
        return fmt::format("{}", value);
    std::string_view rest = *cell;
    for (; index > 0 && rest.find('|') != std::string_view::npos; --index)
        rest.remove_prefix(rest.find('|') + 1);
    return std::string(rest.substr(0, rest.find('|')));
}

/// A declaration, and how it judges the cells that it declares.
struct Declared {
    ColumnDeclaration what;
    std::function<void(FaultReport&, const ColumnDeclaration&)> judge;
};

template <class Row>
using RowTest = std::type_identity_t<std::function<bool(const Row&)>>;

template <class Value>
void forEachValue(Value value, auto each) {
    each(value, 0);
}
template <class Value>
void forEachValue(const std::vector<Value>& values, auto each) {
    for (std::size_t index = 0; index < values.size(); ++index)
        each(values[index], index);
}

/// Every value of the column, or of the rows that `only` takes, lies within `bound`.
template <class Row, class Field>
Declared bounded(Column<Row, Field> column, Bound bound, std::string reason, RowTest<Row> only = {}) {
    return {
        {Row::GetFilePath(), ColumnDeclaration::kEveryRow, column.name, readingOf<Field>(), bound, std::move(reason)},
        [=](FaultReport& report, const ColumnDeclaration& declared) {
            static const std::string table = placeOf<Row>();  // made once: the start check runs every declaration
            report.attempt(table, [&] {
                for (const Row& row : Row::rows())
                    if (!only || only(row))
                        forEachValue(row.*column.field, [&](auto value, std::size_t index) {
                            if (const std::string what = outside(bound, double(value)); !what.empty())
                                report.fault(
                                    column.placeIn(row),
                                    fmt::format("{} {}: {}", written(declared.table, row.id, column.name, index, value),
                                                what, declared.reason));
                        });
            });
        }};
}

/// A list column whose values the code reads by their places: `elements` of them, or with `orMore` at least that many.
template <class Row, class Value>
Declared counted(Column<Row, std::vector<Value>> column, std::size_t elements, bool orMore, Bound bound,
                 std::string reason) {
    Declared declared = bounded(column, bound, std::move(reason));
    declared.what.elements = elements;
    declared.what.orMore = orMore;
    declared.judge = [column, values = std::move(declared.judge)](FaultReport& report, const ColumnDeclaration& what) {
        static const std::string table = placeOf<Row>();
        report.attempt(table, [&] {
            for (const Row& row : Row::rows())
                if (const std::size_t held = (row.*column.field).size();
                    held < what.elements || (!what.orMore && held > what.elements))
                    report.fault(
                        column.placeIn(row),
                        fmt::format(
                            "{} holds {} values, but has to hold {}{}: {}",
                            GameCfgDataBase::cellText(what.table, std::to_string(row.id), column.name).value_or(""),
                            held, what.elements, what.orMore ? " or more" : "", what.reason));
        });
        values(report, what);
    };
    return declared;
}

/// How a setting of CfgCommon is judged: as it is written (a float), or as the whole number that the game reads.
std::string judgedSetting(Reading reading, const Bound& bound, float value, const std::string& text) {
    if (reading == Reading::Float)
        return outside(bound, value);
    if (!std::isfinite(value))
        return outside(bound, value);
    if (reading == Reading::Whole && value != std::trunc(value))
        return "is not a whole number";
    const int whole = Saturated::truncated(value);  // as CfgCommon::whole reads it
    const std::string what = outside(bound, whole);
    if (what.empty() || text == std::to_string(whole))
        return what;
    return fmt::format("is read as the whole number {}: {} {}", whole, whole, what);
}

/// A general setting of CfgCommon in one of its readings.
Declared setting(CommonId id, Reading reading, Bound bound, std::string reason) {
    return {{CfgCommon::GetFilePath(), int(id), "value", reading, bound, std::move(reason)},
            [](FaultReport& report, const ColumnDeclaration& declared) {
                static const std::string table = placeOf<CfgCommon>();
                report.attempt(table, [&] {
                    const CfgCommon* row = CfgCommon::find(declared.row);
                    if (!row)
                        return;  // a setting that the code names is there: the rows' own stage tells one that is not
                    if (judgedSetting(declared.reading, declared.bound, row->value, {}).empty())
                        return;  // the text is read again only for a fault
                    const std::string text = written(declared.table, row->id, "value", 0, row->value);
                    report.fault(COLUMN(CfgCommon, value).placeIn(*row),
                                 fmt::format("{} {}: {}", text,
                                             judgedSetting(declared.reading, declared.bound, row->value, text),
                                             declared.reason));
                });
            }};
}

/// A setting that the game reads as a whole number by truncating it, as `CfgCommon::whole` does.
Declared wholeSetting(CommonId id, Bound bound, std::string reason) {
    return setting(id, Reading::Truncated, bound, std::move(reason));
}

/// A count of hits that the game lays out as a sequence when the blow starts. A count below 1 still gives one hit.
template <class Row, class Field>
Declared hitsOfABlow(Column<Row, Field> column) {
    return bounded(column, {-kNoLimit, false, kMostHitsOfABlow, false},
                   fmt::format("the hits of a blow are laid out at once when it starts: {} take about 1.6 ms, a "
                               "quarter of a frame, and more stall the fight's frames (below 1 is one hit)",
                               kMostHitsOfABlow));
}

template <class Row, class Field>
Declared share(Column<Row, Field> column) {
    return bounded(column, kShare, kChance);
}
template <class Row, class Field>
Declared seconds(Column<Row, Field> column) {
    return bounded(column, from(0), kWait);
}
template <class Row, class Field>
Declared coolDown(Column<Row, Field> column) {
    return bounded(column, from(0), kCoolDown);
}
template <class Row, class Field>
Declared pays(Column<Row, Field> column) {
    return bounded(column, from(0), kPays);
}
template <class Row, class Field>
Declared strikes(Column<Row, Field> column) {
    return bounded(column, from(0), kStrikes);
}
template <class Row, class Field>
Declared lasting(Column<Row, Field> column) {
    return bounded(column, from(0), kLasting);
}
template <class Row, class Field>
Declared quality(Column<Row, Field> column) {
    return bounded(column, within(int(EquipmentQuality::Commom), int(EquipmentQuality::Divine)), kKinds);
}

/// What a fight needs of a creature's stats: it divides by life and by rate, and a creature that does not move, or
/// has no reach, never comes to blows.
template <class Row>
void addCreatureStats(std::vector<Declared>& all) {
    all.push_back(bounded(COLUMN(Row, life), from(1),
                          "its life bar shows its life left as a share of this, and at 0 it is dead before it fights"));
    all.push_back(share(COLUMN(Row, critical)));
    all.push_back(bounded(COLUMN(Row, cri_dmg), from(0), "a critical hit's extra damage: below 0 it would heal"));
    all.push_back(bounded(COLUMN(Row, move_speed), {0, true, kFastest, false},
                          fmt::format("how far it walks in a second: at 0 it never comes to blows, and beyond {} a "
                                      "walk outruns the map and the fight hangs",
                                      kFastest)));
    all.push_back(bounded(COLUMN(Row, range), above(0),
                          "how near it comes to strike: at 0 or less it never comes near enough, and the fight "
                          "never ends"));
    all.push_back(bounded(COLUMN(Row, att_rate), above(0), "the game divides the wait between its blows by it"));
}

std::vector<Declared> declare() {
    using enum CommonId;
    using Pool = CfgMonsterPool;
    std::vector<Declared> all = {
        // General settings, by their rows. What the game reads as a whole number is judged as the number that it
        // reads: 0.5 seconds of recovery is 0, and the game divides by it; 3e9 is held at 2147483647.
        setting(UltimateFullCharge, Reading::Float, {0, true, kUltimateCost, false},
                fmt::format("the charge that fills the ultimate's meter, which shows the charge as its share; the "
                            "ultimate costs {}, so a fuller meter would never empty",
                            kUltimateCost)),
        setting(UltimateChargePerHit, Reading::Float, above(0),
                "the charge that a hit adds to the ultimate's meter: at 0 or less it never fills"),
        setting(ConsumePower, Reading::Whole, kPositiveWhole,
                "the energy that a run costs, which the home page parses as a whole number before it starts a run: "
                "a fraction is no whole number, and 0 or less would pay the player for each run"),
        wholeSetting(PowerPerRecoveryTime, kPositiveWhole,
                     "the seconds per point of energy regained, which the top bar divides the time waited by"),
        setting(StrengthenTwoCriticalHit, Reading::Float, kShare, kChance),
        setting(StrengthenAdd, Reading::Float, {1, true, kSteepestStrengthening, true},
                fmt::format("each strengthen level multiplies a piece's stats by it: at 1 or less a paid "
                            "strengthening gains nothing or lowers the piece, and from {} its top levels pass what "
                            "its panels can show",
                            kSteepestStrengthening)),
        wholeSetting(Look_GOLD_AD_TIMES, kWhole, "free gold rewards a day: the shop counts them down to 0"),
        wholeSetting(Look_DIAMOND_AD_TIMES, kWhole, "free diamond rewards a day: the shop counts them down to 0"),
        wholeSetting(Look_AD_CD_ID, kWhole, "the seconds of the first wait between two free rewards: a clock runs it"),
        wholeSetting(StrengthenCostDiamond, kWhole, kPrice),
        wholeSetting(BookCostDiamond, kWhole, kPrice),
        setting(IdleRewardCapSeconds, Reading::Float, within(kIdleSeconds, kIdleSeconds),
                "the idle reward stops adding up after 12 hours, and the idle panel tells the player the cap from "
                "this row: any other value promises what is never paid"),
        wholeSetting(PowerLimit, kPositiveWhole,
                     "the energy cap, which a new player starts with and the top bar shows "
                     "as its share: at 0 no run can ever be paid"),
        wholeSetting(FreeLookADLimit, kWhole, "free energy refills a day: the top bar counts them down to 0"),
        setting(StrengthenThreeCriticalHit, Reading::Float, kShare, kChance),
        wholeSetting(UpdateSkillTime, kWhole, "the re-rolls of a skill pick, which its button counts down to 0"),
        wholeSetting(addtimes, kWhole, "the seconds that each free reward adds to the wait for the next"),
        wholeSetting(AdTimeUp, within(-kMostWhole - 1, kMostWhole),
                     "the longest wait between two free rewards, any whole number (at least row 18)"),
        setting(BossFlowSeconds, Reading::Float, above(0),
                "the seconds between two waves of a boss's escorts, which a clock counts up to: at 0 or less a wave "
                "comes at every frame, more than the fight has bodies for"),
        wholeSetting(SkillBaseWeight, kPositiveWhole,
                     "the same row read as a whole number: a skill's weight in the pick of a run, less row 33 for "
                     "each level that it has; at 0 no skill has the weight to be drawn, and the run has no skill "
                     "screen"),
        wholeSetting(SkillWeightPerLevel, kWhole,
                     "the weight that a skill loses for each level that it has: below 0 the top levels would gain it"),
        bounded(COLUMN(CfgSound, type), within(1, 2), "music or a sound: the kinds that the player's settings mute"),
        bounded(COLUMN(CfgZGuideMask, ismask), within(0, 1), "a switch of the tutorial's step: 0 or 1"),
        bounded(COLUMN(CfgZGuideMask, isstop), within(0, 1), "a switch of the tutorial's step: 0 or 1"),
        bounded(COLUMN(CfgZGuideMask, islight), within(0, 1), "a switch of the tutorial's step: 0 or 1"),

        // Characters and monsters, beside the stats that they share
        bounded(COLUMN(CfgCharacters, attack), above(0), "his blows are what ends a fight: at 0 no monster ever falls"),
        bounded(COLUMN(CfgMonsters, attack), from(0), "below 0 its blows would heal the hero (0 does no harm)"),
        bounded(COLUMN(CfgCharacters, view), above(0), "he looks for monsters within it: at 0 he never finds one"),
        bounded(COLUMN(CfgMonsters, unit_type), within(kCommonType, kBossType),
                "its rank, ordinary, elite or boss, by which a wave spawns it and the fight shows its bar: any other "
                "is spawned by no wave"),

        // Growth: no price is below 0, and 0 is free
        counted(COLUMN(CfgStarUp, piece), kMostStars, false, above(0),
                "the prices in pieces of the character's stars, one for each: the role page shows the pieces owned as "
                "a share of the next one"),
        counted(COLUMN(CfgStarUp, star), kMostStars + 1, true, from(0),
                "the growth of the character's stats at each star, from 0 stars up: below 0 it lowers them"),
        bounded(COLUMN(CfgTalentUpgrade, consume), from(0), kPrice),
        bounded(COLUMN(CfgTalent, lv_1), from(0),
                "a talent's first level: the next levels grow from it, and below 0 it would lower what it raises"),
        bounded(COLUMN(CfgTalent, max_level), within(1, CfgTalent::kLevels),
                fmt::format("a talent's levels, one column each, lv_1 to lv_{}", CfgTalent::kLevels)),
        bounded(COLUMN(CfgEquipmentEnhance, coinConsume), from(0), kPrice),
        bounded(COLUMN(CfgEquipmentEnhance, scrollConsume), from(0), kPrice),
        bounded(COLUMN(CfgEquipmentConvert, convert_num), from(0),
                "the scrolls that resolving a piece gives: below 0 it would take them (at 0 the resolve button "
                "disables itself)"),
        bounded(COLUMN(CfgEquipments, attack), from(0), "a piece worn would lower the hero's attack"),
        bounded(COLUMN(CfgEquipments, life), from(0), "a piece worn would lower the hero's life"),
        bounded(COLUMN(CfgEquipments, part), within(1, int(kEquipParts.back())),
                "the slot that the piece is worn in: any other has no slot"),
        bounded(COLUMN(CfgEquipments, isuse), within(0, 1), "whether the piece drops: 0 or 1"),
        quality(COLUMN(CfgEquipments, quality)),
        quality(COLUMN(CfgEquipmentConvert, quality)),
        quality(COLUMN(CfgEquipmentDrop, quality_low)),
        quality(COLUMN(CfgEquipmentDrop, quality_high)),
        bounded(COLUMN(CfgEquipmentDrop, weight_commom), from(0),
                "a quality's weight in the roll of a drop: the roll counts the weights, and one below 0 makes it "
                "land outside them"),
        bounded(COLUMN(CfgEquipmentDrop, weight_superior), from(0), "a quality's weight in the roll of a drop"),
        bounded(COLUMN(CfgEquipmentDrop, weight_excellent), from(0), "a quality's weight in the roll of a drop"),
        bounded(COLUMN(CfgEquipmentDrop, weight_epic), from(0), "a quality's weight in the roll of a drop"),
        bounded(COLUMN(CfgEquipmentDrop, weight_legend), from(0), "a quality's weight in the roll of a drop"),
        bounded(COLUMN(CfgEquipmentDrop, weight_divine), from(0), "a quality's weight in the roll of a drop"),
        bounded(COLUMN(CfgEquipmentAddition, weight), above(0),
                "the weight of an extra stat in the roll of a new piece's extras: at 0 or less the roll can land on "
                "none, and the piece is made without them"),

        // Rewards and the shop
        bounded(COLUMN(CfgShopChest, coin_output), above(0),
                "the gold of the shop's video offer: the player watches a video for it, and an offer of 0 gives "
                "nothing and says nothing to him"),
        bounded(COLUMN(CfgShopChest, diamond_output), above(0),
                "the diamonds of the shop's video offer: the player watches a video for it, and an offer of 0 gives "
                "nothing and says nothing to him"),
        bounded(COLUMN(CfgShopChest, scroll_output), from(0),
                "the scrolls of a box: 0 is an empty box, never paid for"),
        pays(COLUMN(CfgOfflineReward, coin_product)),
        pays(COLUMN(CfgOfflineReward, scroll_product)),
        pays(COLUMN(CfgOfflineReward, book_product)),
        pays(COLUMN(CfgChapterReward, coin)),
        pays(COLUMN(CfgChapterReward, diamond)),
        pays(COLUMN(CfgQuest, coinreward)),
        pays(COLUMN(CfgQuest, activereward)),
        bounded(COLUMN(CfgQuest, times), above(0), "the goal that the quest counts up to: at 0 it is done unplayed"),
        pays(COLUMN(CfgAchieve, coinreward)),
        pays(COLUMN(CfgAchieve, yureward)),
        bounded(COLUMN(CfgAchieve, times), above(0),
                "the goal that the achievement counts up to: at 0 it is done "
                "unplayed"),
        bounded(COLUMN(CfgCheckIn, day), within(1, CfgCheckIn::kDaysPerWeek),
                fmt::format("the day of a week of signing in, which has {}", CfgCheckIn::kDaysPerWeek)),
        bounded(COLUMN(CfgCheckIn, num), above(0),
                "the count that the day's claim gives of what it names: the day shows it, and 0 or less gives "
                "nothing or takes"),
        bounded(COLUMN(CfgCheckIn, isfirstweek), within(0, 1), "whether the row is of the first week: 0 or 1"),
        pays(COLUMN(CfgLevelReward, coin)),
        pays(COLUMN(CfgLevelReward, scroll)),
        pays(COLUMN(CfgLevelReward, book)),
        pays(COLUMN(CfgLevelReward, equipment_times)),
        counted(COLUMN(CfgLevelReward, equip_chance), kMonsterKinds, false, kShare, kKillChance),
        counted(COLUMN(CfgLevelReward, coin_chance), kMonsterKinds, false, kShare, kKillChance),
        counted(COLUMN(CfgLevelReward, scroll_chance), kMonsterKinds, false, kShare, kKillChance),
        counted(COLUMN(CfgLevelReward, book_chance), kMonsterKinds, false, kShare, kKillChance),
        counted(COLUMN(CfgLevelReward, cion_drop), kMonsterKinds, false, from(0), kKillDrop),
        counted(COLUMN(CfgLevelReward, scroll_drop), kMonsterKinds, false, within(0, kMostScrollsOfAKill),
                fmt::format("the scrolls of an ordinary monster's, an elite's and a boss's kill, read by those places; "
                            "each is rolled on its own in the frame of the kill, and the ultimate fells a crowd of 20 "
                            "at once: 20 kills of {} take about 3 ms, and more stall the frame",
                            kMostScrollsOfAKill)),
        counted(COLUMN(CfgLevelReward, book_drop), kMonsterKinds, false, from(0), kKillDrop),

        // Levels and their waves
        bounded(COLUMN(CfgLevel, monster_range), within(0, kWidestScatter),
                fmt::format("how far from its spawn point a monster comes into the fight, and walks to the hero "
                            "from: beyond {} the hero waits for monsters that are still on their way",
                            kWidestScatter)),
        bounded(COLUMN(CfgLevel, monster_elite_range), within(0, kWidestScatter),
                fmt::format("how far from its spawn point an elite comes into the fight, and walks to the hero "
                            "from: beyond {} the hero waits for monsters that are still on their way",
                            kWidestScatter)),
        bounded(COLUMN(CfgLevelInfo, scene_type), within(kLevelScene, kPassageScene),
                "a map node is a level or a passage: any other is neither drawn nor walked"),
        bounded(COLUMN(CfgLevel, life_up), above(0), "a monster's life bar is a share of its life times this"),
        bounded(COLUMN(CfgLevel, att_up), from(0),
                "a monster's attack times this: below 0 its blows would heal the hero (0 does no harm)"),
        bounded(COLUMN(Pool, num_common), within(kNoMonsters, Pool::kBodiesPerModel),
                fmt::format("the monsters of the group, or -1 for none: the pool holds {} bodies of a model, and a "
                            "wave of more is never spawned in full, so it never ends",
                            Pool::kBodiesPerModel)),
        bounded(COLUMN(Pool, num_elite), within(kNoMonsters, Pool::kBodiesPerModel),
                fmt::format("the elites of the group, or -1 for none: the pool holds {} bodies of a model, and a "
                            "wave of more is never spawned in full, so it never ends",
                            Pool::kBodiesPerModel)),
        bounded(COLUMN(Pool, num_boss), within(kNoMonsters, Pool::kBodiesPerModel),
                fmt::format("the bosses of the group, or -1 for none: the pool holds {} bodies of a model, and a "
                            "wave of more is never spawned in full, so it never ends",
                            Pool::kBodiesPerModel)),
        bounded(COLUMN(CfgAbility, type), within(1, std::ssize(kElements)), "one of the four elements"),
        bounded(COLUMN(CfgAbilityComb, type), within(1, std::ssize(kElements)), "one of the four elements"),
        bounded(COLUMN(CfgAbilityRandom, type), within(1, std::ssize(kElements)),
                "one of the four elements, whose set the skill fills"),

        // The monsters' skills, and the ultimate. A count of strikes or shots of 0 makes none.
        bounded(COLUMN(CfgAceSkill, rate), from(0),
                "the wait between the ultimate's hits: below 0 its timeline runs backwards (at 0 they all fall in "
                "one frame)"),
        hitsOfABlow(COLUMN(CfgAceSkill, times)),
        strikes(COLUMN(CfgAceSkill, damage)),
        bounded(COLUMN(CfgMissile, speed), above(0), "a flight's time is its length divided by the speed"),
        coolDown(COLUMN(CfgSkillMelee, cool_time)),
        seconds(COLUMN(CfgSkillMelee, dmg_trig)),
        hitsOfABlow(COLUMN(CfgSkillMelee, dmg_count)),
        seconds(COLUMN(CfgSkillMelee, segment_time)),
        seconds(COLUMN(CfgSkillDash, prepare_time)),
        coolDown(COLUMN(CfgSkillDash, cool_time)),
        bounded(COLUMN(CfgSkillDash, dash_distance), above(0), "the dash's time is its distance over its speed"),
        bounded(COLUMN(CfgSkillDash, dash_speed), above(0), "the dash's time is its distance over its speed"),
        bounded(COLUMN(CfgSkillDash, crash_area), from(0), kRadius),
        strikes(COLUMN(CfgSkillDash, dmg_times)),
        seconds(COLUMN(CfgSkillCircleHit, prepare_time)),
        coolDown(COLUMN(CfgSkillCircleHit, cool_time)),
        seconds(COLUMN(CfgSkillCircleHit, dmg_time)),
        bounded(COLUMN(CfgSkillCircleHit, hit_radius), above(0), kRadius),
        strikes(COLUMN(CfgSkillCircleHit, dmg_times)),
        seconds(COLUMN(CfgSkillSectorhit, prepare_time)),
        coolDown(COLUMN(CfgSkillSectorhit, cool_time)),
        seconds(COLUMN(CfgSkillSectorhit, dmg_time)),
        bounded(COLUMN(CfgSkillSectorhit, hit_radius), above(0), kRadius),
        bounded(COLUMN(CfgSkillSectorhit, hit_angle), within(1, kFullTurn),
                "the degrees of the sector, whose warning is drawn for it: within one turn"),
        strikes(COLUMN(CfgSkillSectorhit, dmg_times)),
        seconds(COLUMN(CfgSkillShockWave, prepare_time)),
        coolDown(COLUMN(CfgSkillShockWave, cool_time)),
        bounded(COLUMN(CfgSkillShockWave, wave_length), above(0), "the wave's run is its length over its speed"),
        bounded(COLUMN(CfgSkillShockWave, wave_width), above(0), kRadius),
        bounded(COLUMN(CfgSkillShockWave, wave_speed), above(0), "the wave's run is its length over its speed"),
        strikes(COLUMN(CfgSkillShockWave, dmg_times)),
        seconds(COLUMN(CfgSkillAreaHit, prepare_time)),
        coolDown(COLUMN(CfgSkillAreaHit, cool_time)),
        bounded(COLUMN(CfgSkillAreaHit, dmg_radius), above(0), kRadius),
        seconds(COLUMN(CfgSkillAreaHit, waiting_time)),
        strikes(COLUMN(CfgSkillAreaHit, dmg_times)),
        bounded(COLUMN(CfgSkillAreaHit, apply_num), from(0), "the strikes of the skill: 0 makes none"),
        seconds(COLUMN(CfgSkillBigPinwheel, prepare_time)),
        seconds(COLUMN(CfgSkillBigPinwheel, backward)),
        coolDown(COLUMN(CfgSkillBigPinwheel, cool_time)),
        bounded(COLUMN(CfgSkillBigPinwheel, dmg_radius), above(0), kRadius),
        strikes(COLUMN(CfgSkillBigPinwheel, dmg_times)),
        bounded(COLUMN(CfgSkillBigPinwheel, dmg_interval), above(0), "its strikes are its last_time divided by this"),
        bounded(COLUMN(CfgSkillBigPinwheel, last_time), above(0),
                "the seconds that it spins, which its strikes divide: at 0 it has none"),
        seconds(COLUMN(CfgSkillBigPinwheel, track_time)),
        seconds(COLUMN(CfgSkillBurstShoot, prepare_time)),
        seconds(COLUMN(CfgSkillBurstShoot, backward)),
        coolDown(COLUMN(CfgSkillBurstShoot, cool_time)),
        strikes(COLUMN(CfgSkillBurstShoot, dmg_times)),
        bounded(COLUMN(CfgSkillBurstShoot, range), above(0), "how far its bullets fly: at 0 or less they hit nothing"),
        bounded(COLUMN(CfgSkillBurstShoot, shoot_num), from(0), "the bullets of a burst: 0 fires none"),
        seconds(COLUMN(CfgSkillBurstShoot, shoot_time)),
        seconds(COLUMN(CfgSkillMultiShoot, prepare_time)),
        coolDown(COLUMN(CfgSkillMultiShoot, cool_time)),
        bounded(COLUMN(CfgSkillMultiShoot, missile_num), within(0, kMostArrowsBeyondTheFirst),
                fmt::format("the arrows of a fan beyond the first, which the fight's pool of {} arrows holds",
                            CfgSkillMultiShoot::kArrowsInFlight)),
        bounded(COLUMN(CfgSkillMultiShoot, missile_angle), within(0, kFullTurn),
                "the degrees that the fan spreads over: within one turn"),
        strikes(COLUMN(CfgSkillMultiShoot, dmg_times)),
        coolDown(COLUMN(CfgSkillThrowBomb, cool_time)),
        bounded(COLUMN(CfgSkillThrowBomb, curve_distance), above(0), "the bomb's flight is drawn along its curve"),
        bounded(COLUMN(CfgSkillThrowBomb, dmg_radius), above(0), kRadius),
        seconds(COLUMN(CfgSkillThrowBomb, waiting_time)),
        strikes(COLUMN(CfgSkillThrowBomb, dmg_times)),

        // The buffs: damage factors and times not below 0 (a debuff or a buff of 0 seconds ends at the next step),
        // chances and shares from 0 to 1
        share(COLUMN(CfgBuffAttackAddition, chance)),
        bounded(COLUMN(CfgBuffDot, last_time), from(0), kLasting),  // 0 burns once, as it ends
        bounded(COLUMN(CfgBuffDot, dmg_time), from(0), "the seconds between two burns: 0 burns at every step"),
        strikes(COLUMN(CfgBuffDot, dmg_times)),
        lasting(COLUMN(CfgBuffSlow, last_time)),
        bounded(COLUMN(CfgBuffSlow, value), above(0),
                "a slow lengthens the attack interval by this share: 0 or less would not slow"),
        bounded(COLUMN(CfgBuffMissileSpeed, value), {-1, true, 0, true},
                "the share by which a missile's speed drops: at -1 or below it stops or flies backwards, and at 0 "
                "or above the debuff does nothing"),
        lasting(COLUMN(CfgBuffParalysis, time)),
        strikes(COLUMN(CfgBuffAddWave, dmg_times)),
        share(COLUMN(CfgBuffAddWave, chance)),
        bounded(COLUMN(CfgBuffAddWave, cd), from(0), kCoolDown),
        lasting(COLUMN(CfgBuffAttackRateCri, last_time)),
        bounded(COLUMN(CfgBuffAttackRateCri, value), {-1, true, 0, true},
                "the share by which the hero's intervals shrink after a critical hit: at -1 or below they are gone, "
                "and at 0 or above the buff does nothing"),
        strikes(COLUMN(CfgBuffBounce, dmg_times)),
        strikes(COLUMN(CfgBuffRangeBounce, value)),
        bounded(COLUMN(CfgBuffCircleBall, radius), above(0), "the ball circles the hero at it, facing him"),
        strikes(COLUMN(CfgBuffCircleBall, dmg_times)),
        bounded(COLUMN(CfgBuffExplosionSprint, radius), above(0), "its blast is drawn at this scale"),
        strikes(COLUMN(CfgBuffExplosionSprint, dmg_times)),
        lasting(COLUMN(CfgBuffInvincibleSprint, last_time)),
        bounded(COLUMN(CfgBuffInvincibleSprint, interval_time), from(0),
                "the seconds before the shield comes again: 0 shields every sprint"),
        share(COLUMN(CfgBuffRecoveryHp, rate)),
        share(COLUMN(CfgBuffRecoveryHp, value)),
        share(COLUMN(CfgBuffRecoveryHpLevel, value)),
        bounded(COLUMN(CfgBuffAttackUp, value), from(0), "a rise of the hero's attack: below 0 it would lower it"),
        bounded(COLUMN(CfgBuffAttackUp, time), from(-1),
                "the seconds that the rise lasts; -1 and 0 end it at the next step, and below -1 its timer never "
                "reaches its end"),
        share(COLUMN(CfgBuffAttackUpByLifeLimit, life_limit)),
        bounded(COLUMN(CfgBuffAttackUpByLifeLimit, value), from(0),
                "a rise of the hero's attack: below 0 it would lower it"),
        bounded(COLUMN(CfgBuffAttackUpLife, life_reduce), above(0),
                "the share of life lost per step of the rise, which the game divides by"),
        bounded(COLUMN(CfgBuffAttackUpLife, dmg_grow), from(0), "a rise of the hero's attack: below 0 it lowers it"),
        bounded(COLUMN(CfgBuffAttackUpLife, max_grow), from(0), "the top of the rise: below 0 it lowers the attack"),
        bounded(COLUMN(CfgBuffAttackRate, value), above(-1),
                "the combo's waits are divided by 1 + this: at -1 or below they would be endless or negative"),
        share(COLUMN(CfgBuffCriticalRate, value)),
        bounded(COLUMN(CfgBuffCriticalUp, value), from(0), "a rise of the critical damage: below 0 it lowers it"),
        share(COLUMN(CfgBuffWeakCritical, value)),
        strikes(COLUMN(CfgBuffKillBoss, value)),
        bounded(COLUMN(CfgBuffMaxHp, value), from(0), "a rise of the hero's life: below 0 it lowers it"),
        bounded(COLUMN(CfgBuffHpIncrease, value), from(0), "a rise of the hero's life: below 0 it lowers it"),
        bounded(COLUMN(CfgBuffReduceDmg, value), from(0),
                "the share of damage cut: below 0 it adds to it (1 or more leaves none: a hit never heals)"),
        bounded(COLUMN(CfgBuffSprintDistance, value), from(0), "a sprint's extra reach: below 0 it shortens it"),
        bounded(COLUMN(CfgBuffLevelCoinUp, value), from(0), "a rise of a run's gold: below 0 it takes from it"),
        strikes(COLUMN(CfgBuffChangeDmgTimes, value)),
        bounded(COLUMN(CfgBuffChangeTime, value), from(-1),
                "the seconds that a buff is changed to last; -1 lasts for good, and below -1 its timer never "
                "reaches its end"),
    };
    addCreatureStats<CfgCharacters>(all);
    addCreatureStats<CfgMonsters>(all);
    return all;
}

const std::vector<Declared>& declared() {
    static const std::vector<Declared> all = declare();
    return all;
}

/// A text that the code takes apart: it must match `shape`, which `what` tells in words.
template <class Row>
void requireShape(FaultReport& report, Column<Row, std::string> column, const std::regex& pattern,
                  std::string_view what) {
    report.attempt(placeOf<Row>(), [&] {
        for (const Row& row : Row::rows()) {
            const std::string& text = row.*column.field;
            if (text.empty())
                report.fault(column.placeIn(row), fmt::format("is empty, but has to be {}", what));
            else
                report.require(std::regex_match(text, pattern), column.placeIn(row), "expected {}, not \"{}\"", what,
                               text);
        }
    });
}

/// "zj7": the chapters' pictures are numbered from 1 to as many as their folders hold.
void checkChapterPictures(FaultReport& report) {
    static const auto [pattern, what] = [] {
        std::string numbers = "[1-9]";
        for (int number = 10; number <= ContentPaths::kChapterPictures; ++number)
            numbers += fmt::format("|{}", number);
        return std::pair(std::regex(fmt::format("zj({})", numbers)),
                         fmt::format("zj and a number from 1 to {}", ContentPaths::kChapterPictures));
    }();
    requireShape(report, COLUMN(CfgLevel, chapter_icon), pattern, what);
}

}  // namespace

std::string Bound::text() const {
    const auto end = [](double value) {
        return std::isinf(value) ? std::string(value < 0 ? "-∞" : "∞") : number(value);
    };
    return fmt::format("{}{}, {}{}", strictLeast || std::isinf(least) ? "(" : "[", end(least), end(most),
                       strictMost || std::isinf(most) ? ")" : "]");
}

std::string_view readingName(Reading reading) {
    switch (reading) {
        case Reading::Whole: return "whole";
        case Reading::Float: return "float";
        case Reading::Truncated: return "truncated";
        case Reading::WholeList: return "list of whole";
        case Reading::FloatList: return "list of float";
    }
    return "";
}

std::string ColumnDeclaration::readingText() const {
    if (elements == 0)
        return std::string(readingName(reading));
    return fmt::format("list of {}{} {}", elements, orMore ? " or more" : "",
                       reading == Reading::WholeList ? "whole" : "float");
}

std::span<const ColumnDeclaration> columnDeclarations() {
    static const std::vector<ColumnDeclaration> all = [] {
        std::vector<ColumnDeclaration> what;
        for (const Declared& one : declared())
            what.push_back(one.what);
        return what;
    }();
    return all;
}

std::string columnTable() {
    std::string table = "| Table | Row | Column | Reading | Bound | Why |\n|---|---|---|---|---|---|\n";
    for (const ColumnDeclaration& one : columnDeclarations())
        table += fmt::format("| {} | {} | {} | {} | {} | {} |\n", one.table,
                             one.row == ColumnDeclaration::kEveryRow ? "all" : std::to_string(one.row), one.column,
                             one.readingText(), one.bound.text(), one.reason);
    return table;
}

void checkValueRanges(FaultReport& report) {
    // A value out of its range that follows from a row gone missing, or from a gap in the ids, is not told again.
    for (const Declared& one : declared())
        report.judge(TableText::kFolder, [&](FaultReport& found) { one.judge(found, one.what); });
    report.judge(TableText::kFolder, checkChapterPictures);
}
