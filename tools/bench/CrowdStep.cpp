/*
 * Times whole engine frames in which bodies are pushed towards a hero at the centre of a walled
 * ring, starting once the crowd has gathered.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kStride = 0.2f;
// With 50 monsters the last starts 10 + 49 / 2 = 34.5 out, inside the walls, and covers that in
// about 173 strides of 0.2.
constexpr int kStepsToGather = 200;

// Eight walls 40 long stand 40 from the centre; an octagon of that size needs sides of only about
// 33, so they overlap and leave no gaps.
constexpr const char* kArena = R"json({"children": [
    {"name": "hero", "CapsuleCollider": {"radius": 1.2, "height": 4}, "CharacterMover": {}},
    {"each": 8, "name": "item${i}", "position": ["=40 * sin($i * 45)", 0, "=40 * cos($i * 45)"],
     "rotation": [0, "=$i * 45 + 90", 0], "BoxCollider": {"size": [1, 10, 40]}}]})json";
constexpr const char* kMonster = R"({"CapsuleCollider": {"radius": 1.2, "height": 4}, "Body": {}})";

/// The physics' share of FightStep: BareStep's crowd, pressing on a hero between walls.
void CrowdStep(benchmark::State& state) {
    Engine runner;
    instantiate(*Template::parse(kArena, "Arena.json"));
    const auto monster = Template::parse(kMonster, "Monster.json");
    std::vector<Node*> crowd;
    for (float turn = 0; turn < float(state.range(0)); ++turn) {
        crowd.push_back(&instantiate(*monster));
        crowd.back()->setPosition(Vec3(std::sin(turn), 0, std::cos(turn)) * (10 + turn / 2));
    }
    // Positions are set directly, so bodies may overlap until the frame's physics pushes them
    // apart.
    const auto step = [&] {
        for (Node* node : crowd)
            node->setPosition(moveToward(node->position(), kZero, kStride));
        runner.frame(0.02);
    };
    for (int i = 0; i < kStepsToGather; ++i)
        step();
    for ([[maybe_unused]] auto iteration : state)
        step();
}

}  // namespace

BENCHMARK(CrowdStep)->Arg(10)->Arg(30)->Arg(50)->Unit(benchmark::kMicrosecond);
