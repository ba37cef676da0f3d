// The first scene's switches are as the game ships.

#include "checker/Specimen.h"
#include "checker/Topics.h"
#include "config/tables/LevelTables.h"
#include "profile/MyGameMgr.h"

namespace checker {

void checkSettings(Report& report) {
    const Specimen scene("Scenes/Start");
    const std::vector<MyGameMgr*> managers = scene.root().getAllBelow<MyGameMgr>();
    if (!report.require(managers.size() == 1, scene.placeOf(scene.root()), "needs one MyGameMgr"))
        return;
    const MyGameMgr& game = *managers.front();
    const std::string place = scene.placeOf(game.node());
    report.require(game.imposechapter > CfgLevel::rows().back().chapter_id, place, "imposechapter closes a chapter");
    report.require(game.isguide && game.unityMode && game.releaseMode && !game.isFly, place,
                   "the game ships with isguide, unityMode and releaseMode on, and isFly off");
}

}  // namespace checker
