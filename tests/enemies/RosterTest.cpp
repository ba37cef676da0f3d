/*
 * Runs the same three checks on each model of the roster: that it hunts the hero by itself, that
 * its warnings match its blows, and that it can die during a skill and be used again. The first
 * check lets the monster decide. The others use stage, which pauses the arena and plays one chosen
 * skill, and then read the outlines, the hero's lost health and the monster's state flags.
 */
#include <set>

#include "enemies/EnemyTest.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

struct Kind {
    const char* model;
    size_t skills;  ///< Those that it uses of its own accord.
};

// GoogleTest finds this by the namespace of Kind and also builds the test names from it, so models
// must be unique and made of letters, digits and underscores.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.model;
}

constexpr Kind kRoster[] = {
    {"houzi_tushou", 1},       {"houzi_tushou_b", 1}, {"houzi_tushou_c", 1},      {"houzi_changqiang", 2},
    {"houzi_changqiang_b", 2}, {"houzi_zhadan", 1},   {"houzi_zhadan_hongse", 1}, {"zhu_langyabang", 2},
    {"zhu_gunzi", 3},          {"xiniu_chui", 2},     {"xiniu_fuzi", 2},          {"laohu_quantao", 3},
    {"laohu_quantao_zise", 3}, {"lang_fuzi", 2},      {"lang_changfu", 2},        {"lang_dadao", 2},
    {"huli_gongjian", 2},      {"huli_fashi", 1},     {"huli_fashi_zise", 1},     {"xiong_quantao", 2},
    {"xiong_dao", 2},
};

/// Longer than any skill.
constexpr float kSkillSeconds = 5;

class RosterTest : public EnemyTest, public testing::WithParamInterface<Kind> {
protected:
    /// Keeps the hero `beyond` the far edge of the newest warning, which may be negative, until the skill is over.
    /// Without a warning he stays put, or leaves if `beyond` is positive.
    int damageTakenAt(float beyond) {
        // Some skills show no warning, and then nothing below would move him out of reach.
        if (beyond > 0)
            hero->node().setPosition(hero->position() + kForward * 20.0f);
        for (int frame = 0; frame < int(kSkillSeconds) * framesPerSecond; ++frame) {
            // Follows the warning in every frame, because it may move or grow. The last outline
            // counts as the newest.
            if (const auto shown = outlines(); !shown.empty())
                hero->node().setPosition(flat(farEdge(*shown.back())) + kForward * beyond);
            frames();
        }
        return lostHp(*hero);
    }

    static Vec3 farEdge(const GroundShape& shape) {
        // A bar extends along its local x axis and a circle by its radius, so the point is taken
        // in the shape's own space and then turned into the world's.
        return shape.node().toWorld(shape.bar ? kRight * shape.bar->x : kForward * shape.radius);
    }
};

TEST_P(RosterTest, ChasesTheHeroAndUsesEachOfItsSkills) {
    hero->node().setPosition({0, 0, 10});
    Monster& monster = spawnModel(GetParam().model);
    std::set<const Skill*> used;
    int damage = 0;
    bool cameCloser = false;
    for (int frame = 0; frame < 90 * framesPerSecond && (used.size() < GetParam().skills || damage == 0); ++frame) {
        frames();
        // They start 35 apart, from z = -25 to z = 10, so below 30 the monster has really
        // approached.
        cameCloser |= glm::distance(monster.position(), hero->position()) < 30;
        // A skill is seen in use while it holds its state. For a monster with a single skill, the
        // attack flag is proof enough, since no other skill can have set it.
        for (const auto& skill : monster.repertoire())
            if (skill->holdsState() || (GetParam().skills == 1 && monster.isAtking))
                used.insert(skill.get());
        damage += lostHp(*hero);
        // Refilling his health in each frame keeps him alive for up to 90 s and stops the same
        // loss from being added twice.
        hero->ResetData();
    }
    EXPECT_TRUE(cameCloser);
    EXPECT_EQ(used.size(), GetParam().skills);
    EXPECT_GT(damage, 0);
}

// The reach follows the selector and not the skill, so the same skill has a warning of another size for each.
TEST_P(RosterTest, EveryWarningShowsWhereItsBlowFalls) {
    constexpr float kJustInside = -1, kClearOfIt = 3;  // bombs, beams and arrows also catch the rim of his body
    Monster& monster = spawnModel(GetParam().model);
    // These models are tried with one selector only. The others go through one selector for each
    // skill in their repertoire.
    const bool oneReach = std::string_view(GetParam().model).starts_with("huli");
    const int selectors = oneReach ? 1 : int(monster.repertoire().size());
    for (size_t skill = 0; skill < GetParam().skills; ++skill) {
        for (int selector = 1; selector <= selectors; ++selector) {
            for (const float beyond : {kJustInside, kClearOfIt}) {
                SCOPED_TRACE(fmt::format("skill {}, selector {}, {} beyond the edge", skill, selector, beyond));
                // Set before the skill starts, since the size of the warning follows it.
                monster.curSkillType = selector;
                stage(monster, skill);
                // One metre inside the edge must hurt and three metres outside must not.
                EXPECT_EQ(damageTakenAt(beyond) > 0, beyond < 0);
                EXPECT_EQ(monster.curAniState, LivingItem::kStand);
                EXPECT_FALSE(monster.isAtking);
                EXPECT_THAT(outlines(), testing::IsEmpty());
            }
        }
    }
}

TEST_P(RosterTest, DiesInMidSkillAndComesBackClean) {
    Monster& monster = spawnModel(GetParam().model);
    const Collider& body = monster.node().require<Collider>();
    for (size_t skill = 0; skill < GetParam().skills; ++skill) {
        // The two moments catch a skill early and late in its course.
        for (const float moment : {0.3f, 1.3f}) {
            SCOPED_TRACE(fmt::format("skill {}, killed after {} s", skill, moment));
            stage(monster, skill);
            play(moment);
            monster.KillSelf();
            EXPECT_FALSE(body.isTrigger());
            // Dying takes a while, and the node has to be hidden before it can be enlisted again.
            for (int frame = 0; frame < 3 * framesPerSecond && monster.node().active(); ++frame)
                frames();
            ASSERT_FALSE(monster.node().active());

            // The same node starts a new life under the same id. Whatever the old skill left
            // behind would now act on it.
            enlist(monster.node(), monster._liveId, kPost);
            hero->node().setPosition(kPost + kRight * 20.0f);
            EXPECT_THAT(outlines(monster.node()), testing::IsEmpty());
            monster.node().visit([](Node& node) { EXPECT_TRUE(node.name != "oriBomb" || node.activeInScene()); });
            // The arena is still paused from stage, so the monster starts nothing itself. A flag,
            // a movement or a warning that appears in these five seconds comes from its last life.
            play(kSkillSeconds);
            EXPECT_EQ(monster.curAniState, LivingItem::kStand);
            EXPECT_FALSE(monster.isAtking || monster.isAdjAtkPos) << "something of its last life has ended a skill";
            expectNear(monster.position(), kPost);
            EXPECT_TRUE(body.enabled());
            EXPECT_THAT(outlines(), testing::IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, RosterTest, testing::ValuesIn(kRoster), testing::PrintToStringParamName());

}  // namespace
