// Each chapter's map holds, for each place that its nodes' rows call a level, what the fight of that level takes:
// the game numbers the levels in the order of those places, and ends each at the gate of its number.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "config/ContentPaths.h"
#include "config/rules/Column.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/LevelTables.h"
#include "engine/content/Parameters.h"
#include "engine/content/Resources.h"
#include "engine/scene/Blueprint.h"

namespace {

using Names = std::set<std::string, std::less<>>;

/// The kind of a node's place that the game plays as a level; any other is a passage between levels.
constexpr int kLevelScene = 1;
/// What the fight of a level finds in its place, besides the gate of its number.
constexpr const char* kLevelNeeds[] = {"enter", "borders"};
constexpr std::string_view kGate = "Trig_Exit_";

std::string gateOf(int level) {
    return fmt::format("{}{}", kGate, level);
}

/// The keys of a place that the light reading below understands: anything more is left to the whole building.
constexpr std::string_view kPlainKeys[] = {"name", "position", "rotation", "scale", "extends", "with"};

bool isFalse(const engine::Json& condition) {
    return condition.is_null() || condition == false || condition == "" || condition == 0;
}

/// The names of a place's children, read from the template that it extends with its arguments: building each place
/// whole, down to its spawn points and walls, would cost the start several times what all its other rules do.
/// Nothing where the place or its template takes more than that, which only the whole building tells rightly.
std::optional<Names> writtenChildren(const engine::Json& place) {
    const auto base = place.find("extends");
    if (base == place.end() || !base->is_string() || std::ranges::any_of(place.items(), [](const auto& item) {
            return !std::ranges::count(kPlainKeys, item.key());
        }))
        return std::nullopt;
    const auto* document = engine::Resources::get().tryLoad<engine::JsonDocument>(base->get<std::string>());
    if (!document || document->root.contains("extends"))
        return std::nullopt;
    const engine::Json& written = document->root;
    const engine::Json arguments = place.value("with", engine::Json::object());
    engine::Parameters scope(document->path() + engine::JsonDocument::kExtension);
    const engine::Json declared = written.value("params", engine::Json::object());
    for (const auto& [name, fallback] : declared.items())
        scope.set(name, arguments.contains(name) ? arguments[name] : scope.substitute(fallback));
    Names names;
    for (const engine::Json& child : written.value("children", engine::Json::array())) {
        if (child.contains("each") || child.contains("remove") || !child.contains("name"))
            return std::nullopt;
        if (!child.contains("if") || !isFalse(scope.substitute(child["if"])))
            names.insert(scope.substitute(child["name"]).get<std::string>());
    }
    return names;
}

/// The names of a place's children as the game builds them.
Names builtChildren(const engine::Json& place, const std::string& file) {
    const engine::Json built = engine::expandTemplate(engine::Json{{"children", {place}}}, file);
    Names names;
    for (const engine::Json& child : built["children"].front().value("children", engine::Json::array()))
        names.insert(child.value("name", ""));
    return names;
}

/// The children of each place of a map, by the place's name; nothing for a map that is not there, which the rule of
/// the named files tells.
std::optional<std::map<std::string, Names>> placesOf(const std::string& map) {
    const auto* written =
        engine::Resources::get().tryLoad<engine::JsonDocument>(std::string(ContentPaths::kMaps) + map);
    if (!written)
        return std::nullopt;
    std::map<std::string, Names> places;
    for (const engine::Json& place : written->root.value("children", engine::Json::array())) {
        if (place.is_object() && place.contains("name") && place["name"].is_string()) {
            std::optional<Names> children = writtenChildren(place);
            places[place["name"].get<std::string>()] =
                children ? std::move(*children)
                         : builtChildren(place, written->path() + engine::JsonDocument::kExtension);
        }
    }
    return places;
}

/// The gate that a place was built to end, if any: a place built as one level and played as another.
std::optional<std::string> builtGate(const Names& children) {
    const auto gate = std::ranges::find_if(children, [](const std::string& name) { return name.starts_with(kGate); });
    return gate == children.end() ? std::nullopt : std::optional(*gate);
}

/// Whether the chapter's nodes are named Lv1, Lv2... in the order of their rows, as the game finds them; the level
/// rules tell a name out of its place, and the places that the rows give then mean nothing.
bool namedInOrder(int chapter) {
    int number = 0;
    for (const CfgLevelInfo& node : CfgLevelInfo::rows())
        if (node.chapter_id == chapter && node.node_name != fmt::format("Lv{}", ++number))
            return false;
    return true;
}

void checkChapter(FaultReport& report, const CfgLevel& first) {
    const std::optional<std::map<std::string, Names>> places = placesOf(first.map_node);
    if (!places || !namedInOrder(first.chapter_id))
        return;
    const auto column = COLUMN(CfgLevelInfo, scene_type);
    int levels = 0;
    for (const CfgLevelInfo& node : CfgLevelInfo::rows()) {
        const auto place = places->find(node.node_name);
        if (node.chapter_id != first.chapter_id || place == places->end())
            continue;
        const std::optional<std::string> gate = builtGate(place->second);
        // Once a place is taken for what it is not built as, every level after it is numbered off by one: the first
        // is the fault, and the rest follow from it.
        if (node.scene_type != kLevelScene) {
            if (report.require(
                    !gate, column.placeIn(node),
                    "{} makes {} a passage, but the map {} builds it as a level, with the gate {}: the levels are "
                    "numbered by the places that are levels, so each level from there on would be played in a "
                    "place built for another, with no gate of its number",
                    node.scene_type, node.node_name, first.map_node, gate.value_or("")))
                continue;
            return;
        }
        const std::string wanted = gateOf(++levels);
        if (!report.require(place->second.contains(wanted), column.placeIn(node),
                            "{} makes {} level {} of chapter {}, but the map {} builds no gate {} there{}: the hero "
                            "could never leave the level",
                            node.scene_type, node.node_name, levels, first.chapter_id, first.map_node, wanted,
                            gate ? fmt::format(" (it is built as a level with {})", *gate) : " (it is a passage)"))
            return;
        for (const char* need : kLevelNeeds)
            report.require(place->second.contains(need), column.placeIn(node),
                           "{} makes {} a level, but the map {} gives it no {}, which its fight takes", node.scene_type,
                           node.node_name, first.map_node, need);
    }
}

}  // namespace

void checkMapPlaces(FaultReport& report) {
    report.judge(placeOf<CfgLevelInfo>(), [](FaultReport& found) {
        std::set<int> chapters;
        for (const CfgLevel& level : CfgLevel::rows())
            if (chapters.insert(level.chapter_id).second)
                found.attempt(placeOf(level), [&] { checkChapter(found, level); });
    });
}
