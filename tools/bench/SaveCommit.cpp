/*
 * Times a shop purchase from the button's click signal to the end of the storage commit. After
 * each purchase the timer is paused while the bag is trimmed and one frame is played, so that the
 * next purchase meets a bag of the same size. The two benchmarks at the end share all of this and
 * differ only in the button they click.
 */
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "core/ui/UIManager.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"
#include "support/ScratchFolder.h"

using namespace engine;

namespace {

constexpr int kPiecesInBag = 1000;
// Below 2,147,483,647, so it fits a 32-bit int.
constexpr int kPlenty = 1'000'000'000;
constexpr double kFrameSeconds = 1.0 / 60;

void playFrames(Game& game, int count) {
    for (int i = 0; i < count; ++i)
        game.frame(kFrameSeconds);
}

void fillBag() {
    const auto& rows = CfgEquipments::rows();
    std::vector<EquipData> pieces;
    pieces.reserve(kPiecesInBag);
    // The rows repeat when the table is shorter than the bag: with 300 rows, piece 300 is of row 0
    // again.
    for (int i = 0; i < kPiecesInBag; ++i)
        pieces.emplace_back(rows[i % rows.size()].id);
    ObjectExtension::addEquips(pieces);
    // With nothing better to wear, the red point has to look through the whole bag.
    GoodsCenterManager& goods = GoodsCenterManager::Instance();
    // The result is dereferenced, so the bag has to hold a piece for every part.
    for (EquipPartType part : kEquipParts)
        goods.WearEquip(*goods.getPartBestEquip(part), true);
    ObjectExtension::addItemResource(ItemId::Diamond, kPlenty);
    ObjectExtension::addItemResource(ItemId::EquipBoxKey, kPlenty);
}

void trimBag() {
    GoodsCenterManager& goods = GoodsCenterManager::Instance();
    // The size is read anew on each pass, and a bag of 1000 or fewer is left alone. Pieces go by
    // guid, because several can share a table row.
    while (goods.GetAllEquips().size() > kPiecesInBag)
        goods.RemoveEquip(goods.GetAllEquips().back().guid);
}

/// One purchase in the shop with a full bag: from the click until it is written to a real profile on disk.
void SaveCommit(benchmark::State& state, const char* button) {
    // Declared before the game and so destroyed after it: the folder outlives whatever the game
    // still writes on its way out.
    const ScratchFolder profile;
    Game game({.dataDir = profile.path(), .content = {}, .size = {}, .switches = {{"isguide", "false"}}});
    game.start();
    playFrames(game, 2);
    fillBag();
    SceneLoader::get().loadNow("Main");
    playFrames(game, 2);
    Node& offers = UIManager::ShowUI(UIPanelNames::ShopPanel)->node().at("Scroll View/Viewport/Content");
    playFrames(game, 2);

    for ([[maybe_unused]] auto iteration : state) {
        offers.at<Button>(button).clicked.emit();
        // Called here because the frame below runs with the timer paused, and a write made there
        // would not be counted.
        Storage::get().commit();

        state.PauseTiming();
        trimBag();
        playFrames(game, 1);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK_CAPTURE(SaveCommit, scrolls, "Boxes/StrengthenItem/Pay/DiamondBtn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveCommit, equipment, "EquipItem/Pay/KeyBtn")->Unit(benchmark::kMillisecond);
