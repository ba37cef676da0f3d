// The columns whose cells name a file, one line each at the end of this file: the map, the model, the picture or the
// sound is there, found as the game finds it, through the content's folders and their overlays.

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "config/ContentPaths.h"
#include "config/TableText.h"
#include "config/rules/Column.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/EffectBuffTables.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/LevelTables.h"
#include "config/tables/SkillTables.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

namespace {

using namespace ContentPaths;
using Rule = std::function<void(FaultReport&)>;

/// The files that a cell names, each without its extension; none for a cell whose name has a shape that the game does
/// not take, which its range tells.
using Paths = std::vector<std::string>;
// type_identity_t keeps this parameter out of template deduction: Row comes from the column alone,
// and a plain lambda then converts to the std::function. Without it, the calls of namesFile that
// pass a lambda would not compile.
template <class Row>
using PathsOf = std::type_identity_t<std::function<std::optional<Paths>(const Row& row)>>;

/// Whether an empty cell names nothing, as a sound or a map piece may, or is a fault.
enum class Empty { Names, Refused };

// Builds the rule and reads no row yet. When the rule runs, each path that `paths` gives for a row
// has to be found, so a row that stands for two files can bring two faults.
template <class Row>
Rule namesFile(Column<Row, std::string> column, std::string_view extension, Empty empty, PathsOf<Row> paths) {
    // Captured by copy, since the rule outlives this call in the static list of namedFiles.
    // `extension` is copied only as a view, so the text behind it must live as long as the rule
    // does.
    return [=](FaultReport& report) {
        report.attempt(placeOf<Row>(), [&] {
            for (const Row& row : Row::rows()) {
                // Settled before `paths` is called, so that no bare folder is looked up as if it
                // were a file. Both kinds of empty cell end here, with one fault at most.
                if ((row.*column.field).empty()) {
                    report.require(empty == Empty::Names, column.placeIn(row), "is empty, but has to name a file");
                    continue;
                }
                // A cell without paths becomes an empty list and brings no fault here. value_or
                // returns the list by value, so it lives through the loop, which a reference into
                // the temporary optional would not.
                for (const std::string& path : paths(row).value_or(Paths()))
                    report.require(engine::Resources::get().find(path, extension).has_value(), column.placeIn(row),
                                   "names {}, but there is no {}{}", row.*column.field, path, extension);
            }
        });
    };
}

/// The cell is the file's name in `folder`.
template <class Row>
PathsOf<Row> in(std::string folder, Column<Row, std::string> column) {
    // The folder is put before the name as it stands, so it has to bring its own closing slash:
    // "a/" and "b" give "a/b".
    return [=](const Row& row) { return Paths{folder + row.*column.field}; };
}

// Makes an owned string of two views, which may be of any string type. Without `b` it only copies
// `a`.
std::string join(std::string_view a, std::string_view b = {}) {
    return std::string(a).append(b);
}

template <class Row>
Rule picture(Column<Row, std::string> column, std::string_view folder) {
    return namesFile(column, engine::Sprite::kExtension, Empty::Refused, in(join(kPictures, folder), column));
}

template <class Row>
Rule prefab(Column<Row, std::string> column, std::string_view folder, Empty empty = Empty::Refused) {
    // The folder is copied into a string here: callers pass the temporary that join returns, and a
    // stored view of it would dangle by the time the rule runs.
    return namesFile(column, engine::Template::kExtension, empty, in(std::string(folder), column));
}

template <class Row>
Rule sound(Column<Row, std::string> column) {
    // An empty cell passes, as a row may be silent; one that is filled in must name a clip that is
    // there.
    return namesFile(column, engine::AudioClip::kExtension, Empty::Names, in(std::string(kAudios), column));
}

// The list is built once, at the first call, and shared from then on. The rows are read when a
// rule runs, not when the list is made.
const std::vector<Rule>& namedFiles() {
    static const std::vector<Rule> all = {
        // Maps and models
        prefab(COLUMN(CfgLevel, map_node), kMaps),
        prefab(COLUMN(CfgLevelInfo, prefabs), join(kMaps, kMapPieces), Empty::Names),
        prefab(COLUMN(CfgMonsters, model), kCharacters),
        prefab(COLUMN(CfgCharacters, show_model), join(kCharacters, kHubRoles)),

        // Pictures
        picture(COLUMN(CfgItems, icon), kCommonPictures),
        picture(COLUMN(CfgCharacters, headicon), kCommonPictures),
        picture(COLUMN(CfgAbility, icon), kSkillPictures),
        namesFile(COLUMN(CfgEquipments, icon), engine::Sprite::kExtension, Empty::Refused,
                  [](const CfgEquipments& row) {
                      // The folder hangs on the row's part, so `in`, which holds one folder for
                      // the whole column, cannot serve here.
                      return Paths{join(kPictures, join(equipPartFolder(row.part), "/")) + row.icon};
                  }),
        namesFile(COLUMN(CfgTalent, icon), engine::Sprite::kExtension, Empty::Refused,
                  [](const CfgTalent& row) {
                      const std::string plain = join(kPictures, kTalentPictures) + row.icon;
                      // A talent needs two pictures, the plain one and the one whose name adds
                      // kLitTalent. Each is looked up on its own, so a fault tells which of them
                      // is missing.
                      return Paths{plain, plain + std::string(kLitTalent)};
                  }),
        namesFile(COLUMN(CfgLevel, chapter_icon), engine::Sprite::kExtension, Empty::Refused,
                  [](const CfgLevel& row) {
                      // The number picks only the folder. The file's name is still the whole cell,
                      // such as zj7.
                      const int number = row.iconNumber(kChapterPictures);
                      return Paths{join(kPictures, chapterPictureFolder(number)) + row.chapter_icon};
                  }),

        // Effects
        prefab(COLUMN(CfgBuffAddWave, effect_missile), kEffects),
        prefab(COLUMN(CfgBuffExplosionSprint, effect_scene), kEffects, Empty::Names),
        prefab(COLUMN(CfgSkillBigPinwheel, effect_prepare), kEffects),

        // Sounds
        sound(COLUMN(CfgSound, resName)),
        sound(COLUMN(CfgCharacters, hit_audio)),
        sound(COLUMN(CfgCharacters, death_audio)),
        sound(COLUMN(CfgMonsters, audio_hitted)),
        sound(COLUMN(CfgMonsters, audio_death)),
        sound(COLUMN(CfgSkillMelee, audio)),
        sound(COLUMN(CfgSkillDash, audio_dash)),
        sound(COLUMN(CfgSkillCircleHit, audio_hit)),
        sound(COLUMN(CfgSkillSectorhit, audio_hit)),
        sound(COLUMN(CfgSkillShockWave, audio_shoot)),
        sound(COLUMN(CfgSkillAreaHit, audio_hit)),
        sound(COLUMN(CfgSkillBigPinwheel, audio_hit)),
        sound(COLUMN(CfgSkillBurstShoot, audio_shoot)),
        sound(COLUMN(CfgSkillMultiShoot, audio_shoot)),
        sound(COLUMN(CfgSkillThrowBomb, audio_shoot)),
        sound(COLUMN(CfgMissile, audio_vanish)),
    };
    return all;
}

}  // namespace

void checkNamedFiles(FaultReport& report) {
    for (const Rule& rule : namedFiles())
        report.judge(TableText::kFolder, rule);
}
