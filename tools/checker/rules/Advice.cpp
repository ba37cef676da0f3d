// Advice on what plays but takes long: each level's toughest monster against the strongest hero that the campaign
// makes and against a fresh one, and skills that hold a monster for minutes.

#include <algorithm>
#include <cmath>
#include <map>

#include "checker/Topics.h"
#include "config/NamedRows.h"
#include "config/Saturated.h"
#include "config/rules/Column.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/LevelTables.h"
#include "config/tables/SkillTables.h"
#include "profile/BuffData.h"
#include "profile/Decimals.h"

namespace checker {
namespace {

constexpr int kNone = CfgMonsterPool::kNone;
constexpr int kAttackGroup = 1;  ///< the extra attributes of CfgEquipmentAddition that raise attack
/// The strongest hero that the shipped campaign makes fells its last boss in about 46 s. A monster that takes him
/// longer than this is a long fight for every hero, and harder still for those who come to it as the campaign does.
constexpr double kLongestFight = 120;
/// A skill's wind-up or wait that holds its monster longer than this is a monster that stands still for minutes.
constexpr float kLongestHold = 60;
constexpr int kMinute = 60, kHour = 3600;

/// "42 s", "2 min", "3 min 42 s", "7 h 6 min".
std::string lasting(double seconds) {
    const auto whole = std::int64_t(std::min(seconds, 1e15));
    const auto inTwo = [](std::int64_t big, const char* bigUnit, std::int64_t small, const char* smallUnit) {
        return small ? fmt::format("{} {} {} {}", big, bigUnit, small, smallUnit) : fmt::format("{} {}", big, bigUnit);
    };
    if (whole < kMinute)
        return fmt::format("{} s", whole);
    if (whole < kHour)
        return inTwo(whole / kMinute, "min", whole % kMinute, "s");
    return inTwo(whole / kHour, "h", whole % kHour / kMinute, "min");
}

/// The top bonus of a character's stars; 0 if the tables give him none.
double topStar(int role) {
    const CfgStarUp* stars = CfgStarUp::find(&CfgStarUp::role_id, role);
    return stars && !stars->star.empty() ? *std::ranges::max_element(stars->star) : 0;
}

/// The attack of the strongest hero that the tables make: the best character at his top star, every attack talent at
/// its top level, and in each part the best piece that drops, at the top strengthen level and with the best extra
/// attack, by the hero's formula (docs/content/economy.md).
double bestAttack() {
    double talents = 0;
    for (const CfgTalent& talent : CfgTalent::rows())
        if (TalentKind(talent.effect_type) == TalentKind::Attack)
            talents += talent.valueAt(talent.max_level);
    std::map<int, int> bestPieces;  // by part
    for (const CfgEquipments& piece : CfgEquipments::rows())
        if (piece.isuse)
            bestPieces[piece.part] = std::max(bestPieces[piece.part], piece.attack);
    int topLevel = 0;
    for (const CfgEquipmentEnhance& level : CfgEquipmentEnhance::rows())
        topLevel = std::max(topLevel, level.enhanceLevel);
    const double growth = std::pow(double(CfgCommon::number(CommonId::StrengthenAdd)), topLevel);
    double extra = 0;
    for (const CfgEquipmentAddition& addition : CfgEquipmentAddition::rows())
        if (addition.group == kAttackGroup)
            extra = std::max<double>(extra, BuffData(addition.buff).effectValue);
    double gear = 0;
    for (const auto& [part, attack] : bestPieces)
        gear += attack * growth;
    const double extras = extra * double(bestPieces.size());  // one on each piece

    double best = 0;
    for (const CfgCharacters& role : CfgCharacters::rows())
        best = std::max(best, (role.attack + talents + gear) * (1 + topStar(role.id)) * (1 + extras));
    return best;
}

/// The hero of a new profile: his character as it starts, with nothing worn and no talent.
double freshAttack() {
    const CfgStarUp* stars = CfgStarUp::find(&CfgStarUp::role_id, NamedRows::kHero);
    return CfgCharacters::byId(NamedRows::kHero).attack * (1 + (stars && !stars->star.empty() ? stars->star[0] : 0));
}

/// The seconds that a hero of `attack` needs to wear down `life`, striking once each interval of the hero's row.
double secondsAgainst(double life, double attack) {
    return life * CfgCharacters::byId(NamedRows::kHero).att_rate / attack;
}

/// The waves that come in a run of the level: its own, and the boss's escorts.
std::vector<int> wavesOf(const CfgLevel& level) {
    std::vector<int> waves = level.monster_list;
    if (level.hasEscorts())
        waves.insert(waves.end(), level.boss_adjoint.begin(), level.boss_adjoint.end());
    return waves;
}

/// The monster of the level's waves that has the most life, which the level grows by `life_up`; none if its waves are
/// empty.
const CfgMonsters* hardiestOf(const CfgLevel& level) {
    const CfgMonsters* hardiest = nullptr;
    for (const int wave : wavesOf(level)) {
        const CfgMonsterPool& pool = CfgMonsterPool::byId(wave);
        for (const auto* group : {&pool.monster_commom, &pool.monster_elite, &pool.monster_boss})
            for (const int id : *group)
                if (id != kNone && (!hardiest || CfgMonsters::byId(id).life > hardiest->life))
                    hardiest = &CfgMonsters::byId(id);
    }
    return hardiest;
}

struct Heroes {
    double best, fresh;
};

void adviseOnFight(Advice& advice, const CfgLevel& level, const Heroes& heroes) {
    const CfgMonsters* hardiest = hardiestOf(level);
    if (!hardiest)
        return;
    const double grown = hardiest->life * Decimals::asWritten(level.life_up);
    const double life = std::min(grown, double(Saturated::kMost));  // as the fight holds it
    const double seconds = secondsAgainst(life, heroes.best);
    if (seconds <= kLongestFight)
        return;
    advice.give(COLUMN(CfgLevel, life_up).placeIn(level),
                "{} grows the life of {}, from {} to {:.0f}{}: the strongest hero that the campaign makes, of {:.0f} "
                "attack, needs {} against it, over {}, and a fresh one, of {:.0f}, {}",
                level.life_up, COLUMN(CfgMonsters, life).placeIn(*hardiest), hardiest->life, grown,
                grown > life ? fmt::format(", which the fight holds at {:.0f}", life) : "", heroes.best,
                lasting(seconds), lasting(kLongestFight), heroes.fresh, lasting(secondsAgainst(life, heroes.fresh)));
}

template <class Row>
void adviseOnHold(Advice& advice, Column<Row, float> column) {
    for (const Row& row : Row::rows())
        if (row.*column.field > kLongestHold)
            advice.give(column.placeIn(row),
                        "{} s holds the monster in this skill for {}, over {}: it stands there, and the hero may kill "
                        "it meanwhile",
                        row.*column.field, lasting(row.*column.field), lasting(kLongestHold));
}

void adviseOnHolds(Advice& advice) {
    adviseOnHold(advice, COLUMN(CfgSkillMelee, dmg_trig));
    adviseOnHold(advice, COLUMN(CfgSkillMelee, segment_time));
    adviseOnHold(advice, COLUMN(CfgSkillDash, prepare_time));
    adviseOnHold(advice, COLUMN(CfgSkillCircleHit, prepare_time));
    adviseOnHold(advice, COLUMN(CfgSkillCircleHit, dmg_time));
    adviseOnHold(advice, COLUMN(CfgSkillSectorhit, prepare_time));
    adviseOnHold(advice, COLUMN(CfgSkillSectorhit, dmg_time));
    adviseOnHold(advice, COLUMN(CfgSkillShockWave, prepare_time));
    adviseOnHold(advice, COLUMN(CfgSkillAreaHit, prepare_time));
    adviseOnHold(advice, COLUMN(CfgSkillAreaHit, waiting_time));
    adviseOnHold(advice, COLUMN(CfgSkillBigPinwheel, prepare_time));
    adviseOnHold(advice, COLUMN(CfgSkillBigPinwheel, backward));
    adviseOnHold(advice, COLUMN(CfgSkillBigPinwheel, last_time));
    adviseOnHold(advice, COLUMN(CfgSkillBigPinwheel, track_time));
    adviseOnHold(advice, COLUMN(CfgSkillBurstShoot, prepare_time));
    adviseOnHold(advice, COLUMN(CfgSkillBurstShoot, backward));
    adviseOnHold(advice, COLUMN(CfgSkillBurstShoot, shoot_time));
    adviseOnHold(advice, COLUMN(CfgSkillMultiShoot, prepare_time));
    adviseOnHold(advice, COLUMN(CfgSkillThrowBomb, waiting_time));
}

}  // namespace

void adviseOnPlay(Report& report, Advice& advice) {
    const Heroes heroes{bestAttack(), freshAttack()};
    for (const CfgLevel& level : CfgLevel::rows())
        report.attempt(placeOf(level), [&] { adviseOnFight(advice, level, heroes); });
    adviseOnHolds(advice);
}

}  // namespace checker
