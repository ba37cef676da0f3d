#pragma once

#include <typeindex>

#include "engine/scene/Component.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*make)();
};

/// The component classes that templates can name. Each folder adds its own in one list.
class ComponentTypes : public Service<ComponentTypes> {
public:
    /// Registers each class under its own name, without the namespace.
    template <class... Classes>
    void add() {
        (add(typeid(Classes), []() -> std::unique_ptr<Component> { return std::make_unique<Classes>(); }), ...);
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(const std::type_info& type) const;

private:
    void add(const std::type_info& type, std::unique_ptr<Component> (*make)());

    std::map<std::string, ComponentType, std::less<>> byName;
    std::map<std::type_index, const ComponentType*> byClass;
};

}  // namespace engine
