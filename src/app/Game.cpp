#include "app/Game.h"

#include "app/BadOption.h"
#include "app/GameComponents.h"
#include "config/rules/TableRules.h"
#include "engine/content/ContentError.h"
#include "engine/content/Json.h"
#include "engine/java/Host.h"
#include "engine/os/Platform.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Storage.h"

using namespace engine;

namespace {

constexpr const char* kFirstScene = "Start";

Component* findGameManager() {
    for (Component* component : Scene::get().root().getAllBelow<Component>())
        if (component->typeName() == "MyGameMgr")
            return component;
    return nullptr;
}

Component& gameManager() {
    if (Component* manager = findGameManager())
        return *manager;
    throw BadOption("--set: the first scene has no MyGameMgr to take the switches");
}

/// A value that the manager's field cannot take is the option's fault, not the content's.
void setField(Component& component, const std::string& name, const std::string& json) {
    const std::string record = fmt::format(R"({{"{}": {}}})", name, json);
    try {
        JsonReader fields(std::string_view(record), "--set", JsonReader::Unknown::Fail);
        transfer(fields, component);
    } catch (const ContentError& error) {
        throw BadOption(error.what());
    }
}

}  // namespace

Game::Game(Options given, std::uint64_t seed)
    : options(std::move(given)),
      runner({.contentOverlays = {options.content.rbegin(), options.content.rend()}, .seed = seed}) {
    addGameComponents(ComponentTypes::get());
    Platform::get().isPhone = options.phone;
    if (!options.dataDir.empty())
        Storage::get().load(options.dataDir);
}

void Game::start() {
    if (const auto release = options.switches.find("releaseMode");
        release != options.switches.end() && release->second == "false")
        Log::printFrom(LogLevel::Info);

    // Content whose tables do not hold together ends the game here, in one line, before anything of it is shown or
    // saved, rather than wherever a screen or a fight happens to meet the fault.
    requireTablesHoldTogether();
    Storage::get().startWriting();
    SceneLoader::get().loadNow(kFirstScene, [this] {
        for (const auto& [name, json] : options.switches)
            setField(gameManager(), name, json);
        // Without a host application nobody could log the player in or show a video.
        if (Component* manager = findGameManager(); manager && !Host::get().isConnected()) {
            if (options.switches.contains("unityMode"))
                Log::warning("there is no host application, so the game runs in developer mode");
            setField(*manager, "unityMode", "true");
        }
    });
}
