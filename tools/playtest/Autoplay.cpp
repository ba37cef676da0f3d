#include "playtest/Autoplay.h"

#include <map>
#include <optional>

#include "combat/army/ArmyItem.h"
#include "combat/hero/TufkaItem.h"
#include "level/LevelManger.h"
#include "level/UILevelMgr.h"
#include "playtest/Danger.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"

using namespace engine;

namespace playtest {
namespace {

constexpr Vec2 kThumb{540, 520};
constexpr float kFlickLength = 300;
constexpr double kFlickSeconds = 0.08, kRollSeconds = 0.25;
constexpr double kBetweenTaps = 0.12, kGlanceSeconds = 0.05, kReadingSeconds = 0.6;
constexpr double kPatienceSeconds = 45;

constexpr float kRollLength = 14, kSwordLength = 7, kDashLength = 18;
constexpr int kEscapeRoutes = 16;
/// Rolls to a flank after which no monster loses life: a foe whose warning goes with him, as a pinwheel's does, has
/// no flank to strike him from, and then the hero waits for him at the warning's edge instead.
constexpr int kMostFruitlessFlanks = 1;

/// What the finger did and what each side took, so that the log tells a real fight from a walk-over, and a long one
/// from one that is stuck.
struct Tally {
    int taps = 0, rolls = 0, ultimates = 0, skillScreens = 0;
    std::int64_t woundsTaken = 0, woundsDealt = 0;
};

/// What changes while a fight is going somewhere: a level on, a kill, a monster come or gone, life falling on either
/// side, the monsters walking in to the hero, or the hero walking on to the next level.
struct Progress {
    int level = 0, kills = 0, heroLife = 0;
    size_t monsters = 0;
    std::int64_t monstersLife = 0;
    float nearest = std::numeric_limits<float>::max();  ///< how far the nearest monster is from the hero
    std::optional<Vec3> onHisWay;                       ///< where the hero is while he is taken to the next level
};

/// How much nearer the monsters have to come, or how far the hero has to walk on, for a walk to count, so that a
/// jostle in place does not.
constexpr float kNearer = 1;

class Autoplayer {
public:
    explicit Autoplayer(Player& player)
        : player(player),
          fight(LevelManger::instance),
          startedAt(GameTime::get().realNow()),
          killsAtStart(fight->curKillMonsCt),
          levelAtStart(fight->curLevel),
          heroHp(hero().GetCurHp()) {}

    /// One decision, and the time that it takes.
    void act() {
        danger.look();
        checkProgress();
        noteWounds();
        if (findVisible("RandomSkillPanel"))
            pickSkill();
        else if (fight->isPaused || findVisible("GuideMaskCanvas/Advice"))
            followTutorial();
        else if (fight->armyItems.empty() || fight->isGoNexting || hero().isDead || hero().isCriing())
            player.wait(kGlanceSeconds);
        else if (danger.threatens(hero().position()))
            dodge();
        else if (UILevelMgr::instance->IsFullEnergy())
            useUltimate();
        else
            attack();
    }

    /// One line on this stretch of play.
    std::string summary() const {
        return fmt::format(
            "autoplay: {:.0f} s of play, {} levels on, {} kills; {} taps, {} rolls, {} ultimates, "
            "{} skill screens; the hero lost {} HP, the monsters {} HP",
            GameTime::get().realNow() - startedAt, fight->curLevel - levelAtStart, fight->curKillMonsCt - killsAtStart,
            tally.taps, tally.rolls, tally.ultimates, tally.skillScreens, tally.woundsTaken, tally.woundsDealt);
    }

private:
    TufkaItem& hero() const { return *fight->tkItem; }

    // Each monster's life as last seen, so that a wave's coming or going does not hide what the others lost.
    void noteBlows() {
        std::map<const ArmyItem*, int> now;
        for (const ArmyItem* monster : fight->monsters()) {
            now[monster] = monster->GetCurHp();
            if (const auto seen = monstersLife.find(monster); seen != monstersLife.end())
                tally.woundsDealt += std::max(seen->second - now[monster], 0);
        }
        monstersLife = std::move(now);
    }

    // A revive or a level's heal raises the life, and only what is lost counts.
    void noteWounds() {
        const int now = hero().GetCurHp();
        tally.woundsTaken += std::max(heroHp - now, 0);
        heroHp = now;
    }

    Progress progressNow() const {
        Progress now{fight->curLevel, fight->curKillMonsCt, hero().GetCurHp(), fight->monsters().size()};
        if (fight->isGoNexting)
            now.onHisWay = hero().position();
        for (const ArmyItem* monster : fight->monsters()) {
            now.monstersLife += monster->GetCurHp();
            now.nearest = std::min(now.nearest, glm::distance(monster->position(), hero().position()));
        }
        return now;
    }

    // However long a fight is, it goes somewhere while either side's life falls. One that goes nowhere for a while is
    // stuck: monsters that never arrive, or that nothing hurts.
    void checkProgress() {
        const Progress now = progressNow();
        const Progress before = std::exchange(progress, now);
        const bool moved = now.level != before.level || now.kills != before.kills || now.monsters != before.monsters ||
                           now.heroLife < before.heroLife || now.monstersLife < before.monstersLife ||
                           now.nearest < nearestSince - kNearer || walkedOn(now.onHisWay);
        noteBlows();
        if (now.monstersLife < before.monstersLife)
            fruitlessFlanks = 0;
        if (moved) {
            lastProgressAt = GameTime::get().realNow();
            nearestSince = now.nearest;
            walkedFrom = now.onHisWay;
        } else if (const Vec3 at = hero().position(); GameTime::get().realNow() - lastProgressAt > kPatienceSeconds) {
            throw Failure(fmt::format("stuck in level {} with {} monsters; the hero is at {:.1f} {:.1f} {:.1f}",
                                      now.level, fight->armyItems.size(), at.x, at.y, at.z));
        }
    }

    // However slowly he is taken on to the next level, he gets there.
    bool walkedOn(const std::optional<Vec3>& at) const {
        return at && (!walkedFrom || glm::distance(*at, *walkedFrom) > kNearer);
    }

    bool tapIfVisible(std::string_view path) {
        const Node* control = findVisible(path);
        if (control)
            player.tap(screenPoint(*control));
        return control;
    }

    // Takes the recommended card, and watches no video.
    void pickSkill() {
        player.wait(kReadingSeconds);
        ++tally.skillScreens;
        for (const char* control : {"SkillBg_1/LightBg", "SkillBg_2/LightBg", "SkillBg_3/LightBg",
                                    "SkillTypes/SkillBg_1", "AbandonBtn", "ActivateBtn"})
            if (tapIfVisible(control))
                return;
    }

    // A step of the tutorial waits for a tap or a swipe.
    void followTutorial() {
        player.wait(kReadingSeconds);
        player.tap(kThumb);
        if (fight->isPaused)
            flick(kRight);
    }

    void flick(Vec3 direction) {
        ++tally.rolls;
        player.drag(kThumb, kThumb + Vec2(direction.x, direction.z) * kFlickLength, kFlickSeconds);
        player.wait(kRollSeconds);
    }

    // Rolls to safe ground, as near to his foe as can be.
    void dodge() {
        constexpr float kUnsafePenalty = 1000;
        const Vec3 foe = nearestMonster().position();
        Vec3 best = kForward;
        float leastCost = std::numeric_limits<float>::max();
        for (int route = 0; route < kEscapeRoutes; ++route) {
            const Vec3 direction = fromYaw(360.0f * float(route) / kEscapeRoutes) * kForward;
            const Vec3 end = hero().position() + direction * hero().CalRayDistance(direction, kRollLength, 0);
            if (const float cost = glm::distance(end, foe) + (danger.threatens(end) ? kUnsafePenalty : 0);
                cost < leastCost) {
                leastCost = cost;
                best = direction;
            }
        }
        flick(best);
    }

    // The button does nothing in the middle of a combo.
    void useUltimate() {
        if (hero().isAtking)
            player.wait(kGlanceSeconds);
        else if (tapIfVisible("FightPanel/skillBtn"))
            ++tally.ultimates;
    }

    // Where a tap from `from` would take the hero: to his foe, as far as sword's reach.
    static Vec3 approachEnd(Vec3 from, Vec3 foe) {
        return moveToward(from, foe, std::clamp(glm::distance(from, foe) - kSwordLength, 0.0f, kDashLength));
    }

    // A tap also takes the hero to his foe, so while that would end on a warning he goes round it to a flank from
    // which it would not, as a player does to a monster held in its wind-up; with no such flank he waits.
    void attack() {
        const Vec3 foe = nearestMonster().position();
        if (!danger.threatens(approachEnd(hero().position(), foe))) {
            ++tally.taps;
            player.tap(kThumb);
            player.wait(kBetweenTaps);
        } else if (const std::optional<Vec3> flank =
                       fruitlessFlanks < kMostFruitlessFlanks ? safeFlank(foe) : std::nullopt) {
            ++fruitlessFlanks;
            flick(*flank);
        } else {
            player.wait(kGlanceSeconds);
        }
    }

    // The roll that ends on safe ground from which a tap would reach the foe safely, the nearest to him.
    std::optional<Vec3> safeFlank(Vec3 foe) const {
        std::optional<Vec3> best;
        float leastGap = std::numeric_limits<float>::max();
        for (int route = 0; route < kEscapeRoutes; ++route) {
            const Vec3 direction = fromYaw(360.0f * float(route) / kEscapeRoutes) * kForward;
            const Vec3 end = hero().position() + direction * hero().CalRayDistance(direction, kRollLength, 0);
            if (const float gap = glm::distance(end, foe);
                gap < leastGap && !danger.threatens(end) && !danger.threatens(approachEnd(end, foe))) {
                leastGap = gap;
                best = direction;
            }
        }
        return best;
    }

    // Not `GetNearAmry`, which draws from the game's random numbers.
    const ArmyItem& nearestMonster() const {
        return *std::ranges::min(fight->monsters(), {}, [this](const ArmyItem* monster) {
            return glm::distance(monster->position(), hero().position());
        });
    }

    Player& player;
    Ref<LevelManger> fight;
    Danger danger;
    Progress progress;
    std::map<const ArmyItem*, int> monstersLife;             ///< by monster, as last seen
    float nearestSince = std::numeric_limits<float>::max();  ///< the nearest monster when the fight last moved
    std::optional<Vec3> walkedFrom;                          ///< where the hero was on his way when it last moved
    int fruitlessFlanks = 0;                                 ///< rolls to a flank since a monster last lost life
    double lastProgressAt = 0;
    double startedAt;
    int killsAtStart, levelAtStart, heroHp;
    Tally tally;
};

}  // namespace

void autoplayFor(Player& player, std::optional<double> seconds) {
    if (!player.waitUntil([] { return LevelManger::instance && LevelManger::instance->tkItem; }, kPatienceSeconds))
        throw Failure("no fight is under way");
    const double end = GameTime::get().realNow() + seconds.value_or(std::numeric_limits<double>::infinity());
    Autoplayer autoplayer(player);
    const auto over = [] { return findVisible("FinishPanel") || findVisible("ResurPanel"); };
    while (GameTime::get().realNow() < end && !over())
        autoplayer.act();
    // A fight that outlasts its time is long, not stuck: it moved to the last, or it would have failed.
    fmt::print("{}{}\n", autoplayer.summary(), over() ? "" : kStillFighting);
}

}  // namespace playtest
