#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "combat/hero/TufkaItem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneLoader.h"
#include "level/LevelManger.h"
#include "level/UILevelMgr.h"
#include "level/stick/DynamicJoystick.h"
#include "profile/MyGameMgr.h"

using namespace engine;

namespace {

/// Fists, spears, bombs, arrows and a big sword, of enough models that no pool runs dry.
constexpr std::array kCrowd{1, 25, 2, 18, 3, 8, 5, 4};
constexpr int kBoss = 41;
constexpr int kStepsToWalkIn = 125, kStepsToGather = 200, kFramesToWarmUp = 60;

/// The first level of the real game, as a brawl that never ends: the hero keeps attacking, and nobody dies.
class Brawl {
public:
    Brawl(size_t monsters, bool withBoss) {
        game.start();
        game.frame(kPhysicsStep);
        MyGameMgr::Instance().guidecode = MyGameMgr::kGuideFinished;
        SceneLoader::get().loadNow("Level");
        LevelManger& fight = *LevelManger::instance;
        for (int i = 0; i < kStepsToWalkIn; ++i)
            game.frame(kPhysicsStep);

        if (withBoss)
            fight.waves.CurWaveMonsterSpawns(ArmyItem::Rank::Boss, kBoss);
        for (size_t i = fight.armyItems.size(); i < monsters; ++i)
            fight.waves.CurWaveMonsterSpawns(ArmyItem::Rank::Normal, kCrowd[i % kCrowd.size()]);
        for (int i = 0; i < kStepsToGather; ++i)
            play(kPhysicsStep);
    }

    void play(double seconds, const Callback& draw = {}) {
        const LevelManger& fight = *LevelManger::instance;
        heal(*fight.tkItem);
        for (const Ref<ArmyItem>& monster : fight.armyItems)
            heal(*monster);
        UILevelMgr::instance->fixedJoystick->IsConClick = true;
        game.frame(seconds, draw);
    }

private:
    static void heal(const LivingItem& creature) { creature.GetViewHelp().curHp = creature.GetViewHelp().maxHp; }

    Game game;
};

/// 0.02 s of a fight with that many monsters, not drawn.
void FightStep(benchmark::State& state) {
    Brawl brawl(size_t(state.range(0)), false);
    for ([[maybe_unused]] auto iteration : state)
        brawl.play(kPhysicsStep);
}

/// A whole frame of a boss fight with 20 monsters at 540 x 960.
void FightFrame(benchmark::State& state) {
    Brawl brawl(20, true);
    const auto frame = [&] { brawl.play(1 / 60.0, [] { Renderer::get().drawUnseen({540, 960}); }); };
    for (int i = 0; i < kFramesToWarmUp; ++i)
        frame();  // meshes, sprites and shaders are made when they are first drawn
    for ([[maybe_unused]] auto iteration : state)
        frame();
}

}  // namespace

BENCHMARK(FightStep)->Arg(10)->Arg(30)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(FightFrame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);
