/*
 * Measures the wall-clock time of single frames, with drawing included, while the equipment page
 * is open over a filled bag. All the setup runs before the timed loop: the game starts, the
 * profile is filled, the Main scene is loaded, and the page is opened and left to settle.
 */
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneLoader.h"
#include "hub/TopPanel_UICtrl.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr int kPieces = 200;
constexpr double kFrameSeconds = 1 / 60.0;
constexpr int kFramesToSettle = 60;

/// Pieces of nearly every kind, with one worn on each part.
void fillBag() {
    GoodsCenterManager& goods = GoodsCenterManager::Instance();
    std::vector<EquipData> pieces;
    pieces.reserve(kPieces);
    // One piece from each of the first 200 rows, so the table needs at least that many.
    for (int i = 0; i < kPieces; ++i)
        pieces.emplace_back(CfgEquipments::rows().at(i).id);
    goods.AddOrUpdateEquip(pieces);
    // front() needs a piece, so the rows taken above have to cover every part.
    for (const EquipPartType part : kEquipParts)
        goods.WearEquip(goods.GetEquipsByPart(part).front(), true);
}

/// A whole frame of the equipment page with 200 pieces at 540 x 960.
void HubFrame(benchmark::State& state) {
    Game game;
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            game.frame(kFrameSeconds, [] { Renderer::get().drawUnseen({540, 960}); });
    };
    game.start();
    play(1);
    MyGameMgr::Instance().guidecode = MyGameMgr::kGuideFinished;
    fillBag();
    SceneLoader::get().loadNow("Main");
    play(2);
    TopPanel_UICtrl::instance->ChoosePanel(HubTab::Equip);
    // 60 frames of 1/60 s are one second of game time.
    play(kFramesToSettle);
    for ([[maybe_unused]] auto iteration : state)
        play(1);
}

}  // namespace

BENCHMARK(HubFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
