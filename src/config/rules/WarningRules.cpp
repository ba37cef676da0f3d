// Every sweep that a monster learns finds, on the monster's model, the warning that its angle calls for: the game
// would end as the first such monster spawns.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/ContentPaths.h"
#include "config/MonsterSkills.h"
#include "config/SectorWarnings.h"
#include "config/rules/Column.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/SkillTables.h"
#include "engine/content/Parameters.h"
#include "engine/content/Resources.h"
#include "engine/scene/Blueprint.h"

namespace {

using Names = std::set<std::string, std::less<>>;

/// How deep the bases that a template extends may go before the whole expansion is left to tell why.
constexpr int kDeepestBase = 16;

/// A name or a path as it is written, which takes no parameter.
bool isPlain(const engine::Json& text) {
    return text.is_string() && text.get_ref<const std::string&>().find('$') == std::string::npos;
}

/// The names of the children at the root of a written template, with those of the templates that it extends, read as
/// written: building a model's whole tree, down to its looks, would cost the start many times what the rule does.
/// Nothing where a child's name or presence takes a parameter, or a base is not there, which only the whole building
/// tells rightly.
std::optional<Names> writtenChildren(const engine::Json& written, int depth = 0) {
    Names names;
    if (const auto base = written.find("extends"); base != written.end()) {
        const auto* document = isPlain(*base) && depth < kDeepestBase
                                   ? engine::Resources::get().tryLoad<engine::JsonDocument>(base->get<std::string>())
                                   : nullptr;
        std::optional<Names> inherited = document ? writtenChildren(document->root, depth + 1) : std::nullopt;
        if (!inherited)
            return std::nullopt;
        names = std::move(*inherited);
    }
    const auto children = written.find("children");
    if (children == written.end())
        return names;
    if (!children->is_array())
        return std::nullopt;
    for (const engine::Json& child : *children) {
        if (!child.is_object() || child.contains("each") || child.contains("if") || child.contains("remove"))
            return std::nullopt;
        // A child without a name of its own takes that of the template that it extends.
        const auto name = child.find("name");
        const engine::Json& given = name != child.end() ? *name : child.value("extends", engine::Json());
        if (!isPlain(given))
            return std::nullopt;
        const std::string& text = given.get_ref<const std::string&>();
        names.insert(name != child.end() ? text : text.substr(text.rfind('/') + 1));
    }
    return names;
}

/// The names of the children at the root of the model, as the game builds it; nothing for a model that is not there,
/// which the rule of the named files tells.
std::optional<Names> childrenOf(const std::string& model) {
    const auto* written =
        engine::Resources::get().tryLoad<engine::JsonDocument>(std::string(ContentPaths::kCharacters) + model);
    if (!written)
        return std::nullopt;
    if (std::optional<Names> names = writtenChildren(written->root))
        return names;
    const engine::Json built =
        engine::expandTemplate(written->root, written->path() + engine::JsonDocument::kExtension);
    Names names;
    for (const engine::Json& child : built.value("children", engine::Json::array()))
        if (const auto name = child.find("name"); name != child.end() && name->is_string())
            names.insert(name->get<std::string>());
    return names;
}

void checkSweep(FaultReport& report, const CfgMonsters& monster, const Names& children,
                const CfgSkillSectorhit& sweep) {
    const auto has = [&](std::string_view child) { return children.contains(child); };
    if (!has(SectorWarnings::forAngle(sweep.hit_angle)))
        report.fault(COLUMN(CfgSkillSectorhit, hit_angle).placeIn(sweep),
                     SectorWarnings::lacked(sweep.hit_angle, monster.model, has));
}

/// The sweeps of a kind of monster.
std::vector<const CfgSkillSectorhit*> sweepsOf(const MonsterSkills::Kit& kit) {
    std::vector<const CfgSkillSectorhit*> sweeps;
    for (const int id : kit.skills)
        if (const CfgSkillSectorhit* sweep = CfgSkillSectorhit::find(id))
            sweeps.push_back(sweep);
    return sweeps;
}

/// The sweeps that each monster learns with its kind, whatever its row lists.
void checkSweeps(FaultReport& report) {
    std::map<std::string, std::optional<Names>> models;
    for (const MonsterSkills::Kit& kit : MonsterSkills::kKits) {
        const std::vector<const CfgSkillSectorhit*> sweeps = sweepsOf(kit);
        for (const CfgMonsters& monster : CfgMonsters::rows())
            if (!sweeps.empty() && MonsterSkills::isOfKind(monster.skill, kit))
                report.attempt(placeOf(monster), [&] {
                    if (!models.contains(monster.model))
                        models[monster.model] = childrenOf(monster.model);
                    if (const std::optional<Names>& children = models[monster.model])
                        for (const CfgSkillSectorhit* sweep : sweeps)
                            checkSweep(report, monster, *children, *sweep);
                });
    }
}

}  // namespace

void checkSweepWarnings(FaultReport& report) {
    report.judge(placeOf<CfgSkillSectorhit>(), checkSweeps);
}
