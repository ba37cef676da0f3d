// The first scene's switches are as the game ships.

#include "checker/Specimen.h"
#include "checker/Topics.h"
#include "config/tables/LevelTables.h"
#include "profile/MyGameMgr.h"

namespace checker {
namespace {

constexpr const char* kManagerTemplate = "Prefabs/System/GameManager";

/// Where the switches named are set, for a fault in them: the manager's template, which the first scene extends, unless
/// the scene gives one of them a value of its own.
std::string placeOfSwitches(std::initializer_list<const char*> names, const Specimen& scene, MyGameMgr& game) {
    const Specimen shipped(kManagerTemplate);
    const std::vector<MyGameMgr*> presets = shipped.root().getAllBelow<MyGameMgr>();
    if (presets.size() != 1)
        return scene.placeOf(game.node());
    const engine::Json preset = fieldsOf(*presets.front()), given = fieldsOf(game);
    const bool inTemplate = std::ranges::all_of(names, [&](const char* name) { return given[name] == preset[name]; });
    return inTemplate ? shipped.placeOf(presets.front()->node()) : scene.placeOf(game.node());
}

}  // namespace

void checkSettings(Report& report) {
    const Specimen scene("Scenes/Start");
    const std::vector<MyGameMgr*> managers = scene.root().getAllBelow<MyGameMgr>();
    if (!report.require(managers.size() == 1, scene.placeOf(scene.root()), "needs one MyGameMgr"))
        return;
    MyGameMgr& game = *managers.front();
    report.require(game.imposechapter > CfgLevel::rows().back().chapter_id,
                   placeOfSwitches({"imposechapter"}, scene, game), "imposechapter closes a chapter");
    report.require(game.isguide && game.unityMode && game.releaseMode && !game.isFly,
                   placeOfSwitches({"isguide", "unityMode", "releaseMode", "isFly"}, scene, game),
                   "the game ships with isguide, unityMode and releaseMode on, and isFly off");
}

}  // namespace checker
