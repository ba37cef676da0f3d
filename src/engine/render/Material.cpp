/*
 * Keeps a material's shader and its named values, one map for each type of value. Getters fall
 * back to a default for a name that is not set, and setters overwrite or add. Content is read
 * through describe(), either from a material's own file or in place within another object.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/content/Json.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// A material has a handful of values, so a walk is quick, and it needs no string made of the name.
template <class Values>
auto entry(Values& values, std::string_view name) {
    return std::ranges::find_if(values, [&](const auto& named) { return named.first == name; });
}

template <class T>
T valueOr(const std::map<std::string, T>& values, std::string_view name, T unset) {
    const auto found = entry(values, name);
    return found == values.end() ? unset : found->second;
}

template <class T>
void assign(std::map<std::string, T>& values, std::string_view name, T value) {
    // A string is made of the name only when the value is new.
    if (const auto found = entry(values, name); found != values.end())
        found->second = value;
    else
        values.emplace(name, value);
}

}  // namespace

// The names stand in the order of the enumerators, so a change to one list needs the same change
// in the other.
constexpr auto enumNames(Material::Shader) {
    return std::array{"toon", "ground", "translucent", "additive", "sky", "circleHole", "rectHole"};
}

std::unique_ptr<Material> Material::load(const ResourceFile& file) {
    auto material = std::make_unique<Material>();
    readContent(file, *material);
    return material;
}

void Material::describe(Fields& fields) {
    fields("shader", shader)("colors", colors)("floats", floats)("vectors", vectors)("textures", textures);
}

void transfer(Fields& fields, Material& material) {
    // Text is the path of a shared material, which is copied so that later changes stay with this
    // one. Anything else is read in place; the explicit <Material> picks the general template, as
    // a plain call would come back here for ever.
    if (!fields.holds(Fields::Kind::Text))
        return transfer<Material>(fields, material);
    const Material* shared = nullptr;
    transfer(fields, shared);
    material = shared ? *shared : Material();
}

Color Material::getColor(std::string_view name, Color unset) const {
    return valueOr(colors, name, unset);
}

float Material::getFloat(std::string_view name, float unset) const {
    return valueOr(floats, name, unset);
}

Vec4 Material::getVector(std::string_view name, Vec4 unset) const {
    return valueOr(vectors, name, unset);
}

const Texture* Material::getTexture(std::string_view name) const {
    // The type is spelled out because nullptr alone would not match the map's pointer type.
    return valueOr<const Texture*>(textures, name, nullptr);
}

void Material::setColor(std::string_view name, Color value) {
    assign(colors, name, value);
}

void Material::setFloat(std::string_view name, float value) {
    assign(floats, name, value);
}

void Material::setVector(std::string_view name, Vec4 value) {
    assign(vectors, name, value);
}

void Material::setTexture(std::string_view name, const Texture* value) {
    assign(textures, name, value);
}

}  // namespace engine
