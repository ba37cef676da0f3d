// Every map node of the campaign has its piece of map.

#include "checker/Topics.h"
#include "config/tables/LevelTables.h"
#include "engine/content/Resources.h"

namespace checker {

void checkLevels(Report& report) {
    for (const CfgLevelInfo& node : CfgLevelInfo::rows()) {
        const std::string piece = "Prefabs/Map/YuZhiTi/" + node.prefabs;
        report.require(engine::Resources::get().find(piece, ".json").has_value(), placeOf(node), "there is no {}",
                       piece);
    }
}

}  // namespace checker
