#pragma once

#include "core/CoreComponents.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Storage.h"
#include "profile/MyGameMgr.h"
#include "profile/ProfileComponents.h"
#include "profile/goods/GoodsCenterManager.h"
#include "support/EngineTest.h"
#include "support/ScratchFolder.h"

/// A base of its own, so that the folders outlive the engine.
struct GameTestFolders {
    /// Files written here before their first use take the place of the shipped ones.
    ScratchFolder content;
    ScratchFolder profileFolder;
};

/// The game on a fresh profile, with the shipped content, in a bare first scene. A test begins with `startGame()`; to
/// begin from a saved value or with a host, it saves that value or calls `ScriptedHost::connect()` first.
class GameTest : protected GameTestFolders, public EngineTest {
protected:
    /// Fields of `MyGameMgr`, to be set over the shipped ones.
    static constexpr const char* kNoTutorial = R"("isguide": false)";
    static constexpr const char* kWithTutorial = R"("isguide": true)";
    static constexpr const char* kWithHost = R"("isguide": false, "unityMode": false)";

    GameTest() : EngineTest(engineOptions(content)) { engine::Storage::get().open(profileFolder.path()); }

    /// The fixture of a higher folder registers its classes here.
    virtual void addComponents(engine::ComponentTypes&) {}

    /// Puts up the scene "Start" with the manager, a "Canvas" and `moreNodes`, and plays until the profile is loaded.
    void startGame(std::string_view switches = kNoTutorial, std::string_view moreNodes = "") {
        engine::ComponentTypes& types = engine::ComponentTypes::get();
        addCoreComponents(types);
        addProfileComponents(types);
        addComponents(types);
        enterScene("Start", fmt::format(R"({{"extends": "Prefabs/System/GameManager", "MyGameMgr": {{{}}}}}{}{})",
                                        switches, moreNodes.empty() ? "" : ",", moreNodes));
        frames(kFramesUntilTimeIsKnown);
    }

    /// Changes at once to a scene that holds a "Canvas" and `nodes`: JSON objects with commas between them.
    static void enterScene(std::string_view name, std::string_view nodes = "") {
        const std::string json =
            fmt::format(R"({{"name": "{}", "children": [{{"name": "Canvas", "Canvas": {{}}}}{}{}]}})", name,
                        nodes.empty() ? "" : ",", nodes);
        scene().replace(*engine::Template::parse(json, "TestScene.json"));
    }

    /// Forgets all but the profile on disk and the wall clock. `startGame` then starts the game again.
    void quitGame() {
        const engine::DateTime now = engine::WallClock::get().local();
        const int zone = engine::WallClock::get().zoneSeconds();
        std::destroy_at(&runner);
        std::construct_at(&runner, engineOptions(content));
        engine::WallClock::get().simulate(now, zone);
        engine::Storage::get().open(profileFolder.path());
    }
    void restartGame(std::string_view switches = kNoTutorial) {
        quitGame();
        startGame(switches);
    }

    static MyGameMgr& game() { return MyGameMgr::Instance(); }
    static GoodsCenterManager& goods() { return GoodsCenterManager::Instance(); }
    static engine::SaveStore& saves() { return engine::SaveStore::get(); }
    /// The sounds that are playing, by the names of their files, music aside.
    static std::vector<std::string> sounds() {
        std::vector<std::string> names;
        for (const engine::AudioSource* source : AudioManager::Instance().node().getAllBelow<engine::AudioSource>())
            if (source->isPlaying() && !source->loop())
                names.push_back(source->clip()->path().substr(std::string("Audios/").size()));
        return names;
    }

    /// Puts a new piece in the bag, with exactly these extra attributes.
    static EquipData givePiece(EquipPartType part, int rank = 1, EquipmentQuality quality = EquipmentQuality::Commom,
                               std::vector<int> extraAttrIDs = {}) {
        const auto rows = CfgEquipments::where([&](const CfgEquipments& row) {
            return row.part == int(part) && row.rank == rank && row.quality == int(quality);
        });
        EquipData piece(rows.at(0)->id);
        piece.extraAttrIDs = std::move(extraAttrIDs);
        goods().AddOrUpdateEquip(piece);
        return piece;
    }

private:
    static constexpr int kFramesUntilTimeIsKnown = 2;

    static engine::EngineOptions engineOptions(const ScratchFolder& overlay) {
        return {.contentOverlays = {overlay.path()}};
    }
};
