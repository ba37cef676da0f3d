/*
 * Looks up component classes by short name or by C++ type, through two maps that `add` fills.
 */
#include "engine/scene/ComponentTypes.h"

namespace engine {

const ComponentType* ComponentTypes::find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentTypes::find(const std::type_info& type) const {
    const auto found = byClass.find(type);
    return found == byClass.end() ? nullptr : found->second;
}

void ComponentTypes::add(const std::type_info& type, std::unique_ptr<Component> (*make)()) {
    const std::string name = split(typeName(type), ':').back();
    // `byClass` points into `byName`, which works because a std::map does not move its entries.
    byClass[type] = &(byName[name] = {name, make});
}

}  // namespace engine
