#pragma once

#include <nlohmann/json.hpp>

#include "config/rules/FaultReport.h"
#include "engine/content/Json.h"
#include "engine/scene/Node.h"

namespace checker {

/// A template or scene built for inspection: every node and component is there with its fields, but no hook has run,
/// so it needs no fight and no hub around it.
class Specimen {
public:
    /// From a path such as "Prefabs/Characters/tufka" or "Scenes/Main". Throws if it is missing or malformed.
    explicit Specimen(const std::string& path);
    Specimen(const Specimen&) = delete;
    ~Specimen();

    /// A scene's roots are the children of this node.
    engine::Node& root() const { return *top; }
    const std::string& path() const { return source; }
    /// For a fault: the file, and the node's path in it.
    std::string placeOf(const engine::Node& node) const;

private:
    std::string source;
    engine::Ref<engine::Node> top;
};

/// A component's fields by the names that templates use, with null for each reference.
engine::Json fieldsOf(engine::Component& component);

/// Shows `inspect` each template or scene below a folder; one that cannot be built is a fault. False if there was one,
/// so that what `inspect` gathers is not the whole story.
bool inspectAll(FaultReport& report, std::string_view folder, const std::function<void(const Specimen&)>& inspect);

}  // namespace checker
