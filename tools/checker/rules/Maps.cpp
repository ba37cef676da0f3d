// The chapter maps. An automatic walk ends only on a trigger, so one that is out of place strands the hero for good.

#include "checker/Specimen.h"
#include "checker/Topics.h"
#include "config/ContentPaths.h"
#include "config/tables/LevelTables.h"
#include "core/curves/UnitGenerateCurve.h"
#include "engine/content/Resources.h"
#include "engine/physics/Collider.h"
#include "level/LevelManger.h"
#include "level/director/MonsterSpawner.h"

using namespace engine;

namespace checker {
namespace {

// Replays the hero's route through each chapter as straight lines and tests the map's triggers,
// walls and spawn points against it. checkMaps takes the hero's start from the Level scene and
// calls checkMap once for each chapter, which pairs the chapter's nodes with its level rows. An
// Arena then checks one level's fight and the way to the next, by foot or by jump. Each leg starts
// where the one before it ended, so a point that moves in one level can break the rules of its
// neighbour.
constexpr int kLevelNode = 1;
// Serves twice: as the clearance kept from walls, and as the height of the waist above the ground.
constexpr float kBodyRadius = 3;
constexpr float kSkillAfterExit = 20;  ///< Over half a second of walking.
constexpr float kWaypointGap = 10;
constexpr float kLandingToEnter = 18;  ///< The landing roll covers up to 12.
// Neighbouring hops share a waypoint, so one hop has 5 waypoints and two have 9.
constexpr size_t kWaypointsInHop = 4;

Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Whether the waist of a hero who walks this line passes through the node's trigger.
bool crosses(Vec3 from, Vec3 to, const Node& trigger) {
    constexpr float kStep = 0.25f;
    const Collider& collider = trigger.require<Collider>();
    const Volume box = collider.worldVolume();
    // The walk is sampled one step beyond its end, so that the end is covered when the distance is
    // no multiple of the step: over 1.1 the samples run 0, 0.25 and so on to 1.25. A collider that
    // is no trigger fails before the first sample.
    for (float walked = 0; collider.isTrigger() && walked <= glm::distance(from, to) + kStep; walked += kStep) {
        const Vec3 waist = from + normalized(to - from) * walked + Vec3(0, kBodyRadius, 0);
        // The conjugate undoes the box's rotation, so the offset can be compared with the half
        // sizes axis by axis. For half sizes (2, 1, 1) and a quarter turn about y, a point 1.5
        // along the world's x lies 1.5 along the box's z, and is outside.
        if (glm::all(glm::lessThanEqual(glm::abs(glm::conjugate(box.rotation) * (waist - box.center)), box.halfSize)))
            return true;
    }
    return false;
}

/// Whether the ends of `bar` lie on both sides of the line along `other`.
bool straddles(const Node& bar, const Node& other) {
    // A wall's length is taken from its local z scale, along its forward direction.
    const Vec3 half = bar.forward() * bar.localScale().z / 2.f;
    // The sign of the cross product's y tells the side. With `other` at the origin and facing z,
    // an end at x = 3 gives 3 and one at x = -3 gives -3; their product is negative, so they
    // straddle. An end exactly on the line gives 0 and does not count.
    const auto side = [&](Vec3 end) { return glm::cross(other.forward(), end - other.position()).y; };
    return side(bar.position() - half) * side(bar.position() + half) < 0;
}

/// One level's node, with the rules about it.
class Arena {
public:
    // Keeps references alone, so the map, the node and the row have to outlive the arena.
    Arena(Report& report, const Specimen& map, const Node& node, const CfgLevel& row)
        : report(report), map(map), node(node), row(row) {}

    void checkFight() const {
        checkWalls();
        require(depthInside(enter().position()) > kBodyRadius, enter(), "belongs inside the walls");
        checkOutside(exit());
        require(crosses(enter().position(), exit().position(), exit()), exit(), "has to stop the hero's walk");
        checkSpawnPoints("MonsterNode", row.monster_range);
        checkSpawnPoints("MonsterEliteNode", row.monster_elite_range);
        checkSpawnPoints("BossNode", {});
    }

    // `from` is where the last leg ended: the hero's start, the exit of the level before, or the
    // landing of a jump. Both triggers are tested against the same straight line to "enter".
    void checkArrival(Vec3 from) const {
        require(std::abs(from.y - node.position().y) < 1, node, "the hero arrives at another height");
        for (const Node* trigger : {&numbered("Trig_Enter_"), &enter()})
            require(crosses(from, enter().position(), *trigger), *trigger, "has to lie on the hero's way in");
    }

    // The walk leaves from this level's exit and aims at the jump pad if there is one, else
    // straight at the next level's "enter". The skill trigger is optional, but has to lie on that
    // same line.
    void checkWayTo(const Arena& next) const {
        const Node* pad = onTheWay("Trig_Jump");
        const Vec3 start = exit().position();
        const Vec3 goal = (pad ? *pad : next.enter()).position();
        if (const Node* skill = node.find("Trig_Skill"))
            require(crosses(start, goal, *skill) && glm::distance(start, skill->position()) > kSkillAfterExit, *skill,
                    "has to lie on the walk, well after the exit");
        // Without a pad the walk goes on unbroken, so the next level is entered from this exit.
        if (!pad)
            return next.checkArrival(start);
        checkOutside(*pad);
        require(crosses(start, goal, *pad), *pad, "has to stop the hero's walk");
        if (const Node* curve = onTheWay("MapSptNd"); require(curve, *pad, "needs a MapSptNd"))
            checkJump(*curve, next);
    }

private:
    bool require(bool holds, const Node& where, std::string_view what) const {
        return report.require(holds, map.placeOf(where), "{}", what);
    }

    const Node& numbered(std::string_view name) const { return node.at(fmt::format("{}{}", name, row.level_id)); }
    const Node& enter() const { return node.at("enter"); }
    const Node& exit() const { return numbered("Trig_Exit_"); }

    /// A child of this node, or else of the one that follows it.
    const Node* onTheWay(std::string_view name) const {
        const Node* own = node.find(name);
        // A node named "Lv3" looks for "Lv4/Trig_Jump" below the map's root. The name has to carry
        // its number from the third character on, or std::stoi throws.
        return own ? own : map.root().find(fmt::format("Lv{}/{}", std::stoi(node.name.substr(2)) + 1, name));
    }

    /// How far a point is from the nearest wall; negative outside. Arenas are convex and hold their node.
    float depthInside(Vec3 point) const {
        float depth = std::numeric_limits<float>::max();
        for (const Node& wall : node.at("borders").children()) {
            const Vec3 toMiddle = flat(node.position() - wall.position());
            // Taking away the part that runs along the wall leaves the perpendicular towards the
            // node, whichever way the wall faces. For a wall at x = 10 that runs along z and a
            // node at the origin, inward is -x: a point at x = 4 is 6 deep, one at x = 13 is at
            // -3. The smallest depth over the walls decides.
            const Vec3 inward = normalized(toMiddle - wall.forward() * glm::dot(toMiddle, wall.forward()));
            depth = std::min(depth, glm::dot(point - wall.position(), inward));
        }
        return depth;
    }

    void checkOutside(const Node& trigger) const {
        // Being beyond the wall is not enough: the trigger's position has to be more than a body's
        // radius past it.
        require(depthInside(trigger.position()) < -kBodyRadius, trigger, "can be reached during the fight");
    }

    void checkWalls() const {
        const Node& borders = node.at("borders");
        require(!borders.active(), borders, "has to start hidden, or the hero cannot walk in");
        for (const Node& wall : borders.children()) {
            const Collider& collider = wall.require<BoxCollider>();
            const Volume box = collider.worldVolume();
            require(wall.name.starts_with("item") && !collider.isTrigger(), wall, "a wall is a solid \"item...\"");
            require(box.center.y - box.halfSize.y < node.position().y, wall, "has to reach below the ground");
            // Two walls cross when each one's ends lie on both sides of the other. Testing one
            // direction alone would accept a wall that merely points at another from afar.
            const auto meets = [&](const Node& other) {
                return &other != &wall && straddles(wall, other) && straddles(other, wall);
            };
            // Exactly two crossings for each wall make the walls close up. In a rectangle the
            // opposite walls are parallel and do not count, which leaves the two at the corners.
            require(std::ranges::count_if(borders.children(), meets) == 2, wall, "has to cross its two neighbours");
        }
    }

    void checkSpawnPoints(std::string_view name, std::span<const int> range) const {
        const Node& points = node.at(name);
        require(points.childCount() > 0, points, "has no spawn points");
        const auto [x, z] = MonsterSpawner::scatterOf(range);
        // Room for a monster thrown to the farthest corner of its scatter: for 3 and 4 that is 5,
        // and with the body's radius 8.
        const float room = kBodyRadius + float(std::hypot(x, z));
        for (const Node& point : points.children())
            require(depthInside(point.position()) > room, point, "a monster could be born in or beyond a wall");
    }

    void checkJump(const Node& path, const Arena& next) const {
        const UnitGenerateCurve& curve = path.require<UnitGenerateCurve>();
        const auto& points = curve.waypoints;
        // The early return also protects the code below, which takes the last waypoint and would
        // have none in an empty list.
        if (!require(!curve.closedLoop && points.size() > 1 && points.size() % kWaypointsInHop == 1, path,
                     "a jump is not closed, and has 4k + 1 waypoints"))
            return;
        for (size_t i = 1; i < points.size(); ++i)
            require(glm::distance(points[i - 1]->position(), points[i]->position()) > kWaypointGap, *points[i],
                    "is too near the waypoint before it");
        // The last waypoint is where the hero comes down, and it takes the place of the exit as
        // the start of the next arrival.
        const Vec3 landing = points.back()->position();
        require(glm::distance(landing, next.enter().position()) > kLandingToEnter, path, "lands too near \"enter\"");
        next.checkArrival(landing);
    }

    Report& report;
    const Specimen& map;
    const Node& node;
    const CfgLevel& row;
};

void checkMap(Report& report, const CfgLevel& first, Vec3 start) {
    const Specimen map("Prefabs/Map/" + first.map_node);
    std::vector<const Node*> nodes;
    // The nodes keep the order of the CfgLevelInfo rows. That order is what matches them to levels
    // later, so the rows have to follow the chapter's course.
    for (const CfgLevelInfo& info : CfgLevelInfo::rows())
        if (info.chapter_id == first.chapter_id && info.scene_type == kLevelNode)
            nodes.push_back(&map.root().at(info.node_name));
    const auto levels = std::ranges::count(CfgLevel::rows(), first.chapter_id, &CfgLevel::chapter_id);
    // The pairing below goes by index, so unequal counts would match nodes to the wrong levels or
    // run past the end.
    if (!report.require(std::ssize(nodes) == levels, placeOf(first), "the chapter has {} levels but {} level nodes",
                        levels, nodes.size()))
        return;

    // Level i belongs to the row whose id is i above the first one's, so a chapter's ids have to
    // be consecutive: after a first id of 11, the third level is 13.
    const auto arena = [&](int i) { return Arena(report, map, *nodes.at(size_t(i)), CfgLevel::byId(first.id + i)); };
    arena(0).checkArrival(start);
    for (int i = 0; i < levels; ++i) {
        arena(i).checkFight();
        if (i + 1 < levels)
            arena(i).checkWayTo(arena(i + 1));
    }
}

void checkLook(Report& report, const CfgLevel& first, const LevelManger& director) {
    const int look = first.iconNumber(ContentPaths::kChapterPictures);
    report.require(Resources::get().find(fmt::format("Material/tiankonghe{}", look), ".json").has_value(),
                   placeOf(first), "there is no sky Material/tiankonghe{}", look);
    // Pictures count from 1 and the entries from 0, so picture 3 needs at least three entries. A
    // number of 0 wraps round to a huge index and fails too.
    report.require(std::size_t(look - 1) < director.gradeCount(), placeOf(first),
                   "the Level scene's effCmeProfiles has no entry {}", look);
}

}  // namespace

void checkMaps(Report& report) {
    const Specimen scene("Scenes/Level");
    const LevelManger& director = scene.root().at<LevelManger>("LevelManger");
    // The row with level_id 1 stands for its whole chapter, and each chapter gets an attempt of
    // its own.
    for (const CfgLevel& level : CfgLevel::rows())
        if (level.level_id == 1)
            report.attempt(placeOf(level), [&] {
                checkLook(report, level, director);
                checkMap(report, level, director.heroStart());
            });
}

}  // namespace checker
