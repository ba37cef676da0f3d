/*
 * Turns the JSON text of a template into a tree of `Blueprint` records. `parse` expands the text,
 * makes sure that the root has a name, and hands it to `compile`, which recurses through the
 * children and sorts the other keys into components and node properties. Component values are only
 * moved into the blueprint here, not interpreted.
 */
#include "engine/scene/Template.h"

#include "engine/content/ContentError.h"
#include "engine/scene/Blueprint.h"

namespace engine {
namespace {

void readProperties(Blueprint& blueprint, const Json& properties) {
    // Written as angles, so it is read into a local and converted once the fields are in.
    Vec3 rotation = kZero;
    JsonReader fields(properties, blueprint.place);
    fields("name", blueprint.name)("tag", blueprint.tag)("layer", blueprint.layer)("active", blueprint.active);
    fields("position", blueprint.pose.position)("rotation", rotation)("scale", blueprint.pose.scale);
    fields("rect", blueprint.rect);
    fields.endRecord();
    blueprint.pose.rotation = fromEuler(rotation);
}

/// Keys that start with a capital are components; the others are the node's own properties.
Blueprint compile(Json& node, const std::string& placeOfParent) {
    Blueprint blueprint;
    const Json name = node.value("name", Json("(unnamed)"));
    // The place leads error messages, as in "Scenes/Cave.json: Root/Door". A name that is not a
    // string is dumped as JSON, so that the node can still be pointed out.
    blueprint.place = placeOfParent + (name.is_string() ? name.get<std::string>() : name.dump());

    Json properties = Json::object();
    for (auto& [key, value] : node.get_ref<Json::object_t&>()) {
        if (key == "children") {
            // The cast matters: `isupper` is undefined for negative `char` values.
            for (Json& child : value)
                blueprint.children.push_back(compile(child, blueprint.place + '/'));
        } else if (!std::isupper(static_cast<unsigned char>(key[0]))) {
            properties[key] = std::move(value);
        } else if (const ComponentType* type = ComponentTypes::get().find(key)) {
            blueprint.parts.push_back({type, std::move(value)});
        } else {
            throw ContentError(blueprint.place, fmt::format("unknown component \"{}\"", key));
        }
    }
    readProperties(blueprint, properties);
    return blueprint;
}

}  // namespace

std::unique_ptr<Template> Template::load(const ResourceFile& file) {
    return parse(file.read(), file.name);
}

std::unique_ptr<Template> Template::parse(std::string_view text, const std::string& file) {
    const Json written = parseJson(text, file);
    Json root = expandTemplate(written, file);
    // Looks at the text as written, so a name that only came in through expansion is replaced by
    // the file's: "Scenes/Cave.json" gives "Cave".
    if (!written.contains("name"))
        root["name"] = split(split(file, '/').back(), '.').front();

    auto result = std::make_unique<Template>();
    result->blueprint = std::make_unique<Blueprint>(compile(root, file + ": "));
    return result;
}

// Defined here because `unique_ptr` needs the complete `Blueprint` to delete it, and the header
// only declares that type.
Template::~Template() = default;

const std::string& Template::rootName() const {
    return blueprint->name;
}

}  // namespace engine
