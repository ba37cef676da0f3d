#pragma once

#include "enemies/EnemyComponents.h"
#include "enemies/Monster.h"
#include "enemies/hints/SkillHintManager.h"
#include "enemies/projectiles/HouziBombManage.h"
#include "engine/render/shapes/GroundShape.h"
#include "support/ArenaTest.h"

/// The arena with the shipped monsters, and what the level runs for them.
class EnemyTest : public ArenaTest {
protected:
    /// Near the south wall, so that the longest lane fits the arena.
    static constexpr engine::Vec3 kPost{0, 0, -25};

    void SetUp() override {
        startFight();
        arena->node().add<SkillHintManager>();
        arena->node().add<BombStepper>();
        engine::Resources::get().missed.connect(*arena, [](const std::string& what) {
            EXPECT_THAT(what, testing::Not(testing::HasSubstr("Animations/"))) << "a model lacks a clip";
        });
    }
    void addComponents(engine::ComponentTypes& types) override {
        ArenaTest::addComponents(types);
        addEnemyComponents(types);
    }

    Monster& spawnModel(std::string_view model, engine::Vec3 position = kPost) {
        return dynamic_cast<Monster&>(spawn(CfgMonsters::find(&CfgMonsters::model, model)->id, position));
    }

    /// Starts one skill at a hero `distance` ahead. The pause keeps the monster from deciding anything more.
    void stage(Monster& monster, size_t skill, float distance = 5.8f) {
        arena->isPaused = true;
        arena->isCrtCloPos = false;
        monster.node().setPosition(kPost);
        monster.node().setRotation(engine::kNoRotation);
        hero->node().setPosition(kPost + engine::kForward * distance);
        frames();
        hero->ResetData();
        monster.repertoire().at(skill)->play();
    }

    /// The outlines of the warnings that show on and below a node.
    static std::vector<engine::GroundShape*> outlines(engine::Node& below = scene().root()) {
        std::vector<engine::GroundShape*> shapes = below.getAllBelow<engine::GroundShape>();
        std::erase_if(shapes, [](const engine::GroundShape* shape) {
            const std::string& name = shape->node().name;
            return !shape->active() || (name != "bg" && name != "body" && name != "rim");
        });
        return shapes;
    }

private:
    struct BombStepper : engine::Component {
        void onPhysicsStep() override { HouziBombManage::Instance().Update(); }
    };
};
