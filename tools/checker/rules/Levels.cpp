// Every map node of the campaign has its piece of map, and every chapter its picture where the game looks for it.

#include <set>

#include "checker/Topics.h"
#include "config/ChapterPicture.h"
#include "config/tables/LevelTables.h"
#include "engine/content/Resources.h"
#include "engine/ui/Sprite.h"

namespace checker {
namespace {

/// The home page shows a chapter with the picture that its first row names.
void checkPicture(Report& report, const CfgLevel& first) {
    const std::optional<std::string> picture = chapterPicture(first.chapter_icon);
    if (!report.require(picture.has_value(), placeOf(first), "its chapter_icon \"{}\" names no picture, as zj{} does",
                        first.chapter_icon, first.chapter_id))
        return;
    const std::string path = "UIImgs/" + *picture;
    report.require(engine::Resources::get().find(path, engine::Sprite::kExtension).has_value(), placeOf(first),
                   "the picture of chapter {} is {}{}, which is not there: pictures go five to a folder",
                   first.chapter_id, path, engine::Sprite::kExtension);
}

}  // namespace

void checkLevels(Report& report) {
    for (const CfgLevelInfo& node : CfgLevelInfo::rows()) {
        const std::string piece = "Prefabs/Map/YuZhiTi/" + node.prefabs;
        report.require(engine::Resources::get().find(piece, ".json").has_value(), placeOf(node), "there is no {}",
                       piece);
    }
    std::set<int> chapters;
    for (const CfgLevel& level : CfgLevel::rows())
        if (chapters.insert(level.chapter_id).second)
            checkPicture(report, level);
}

}  // namespace checker
