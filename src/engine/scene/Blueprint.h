#pragma once

#include <nlohmann/json.hpp>

#include "engine/content/Json.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node's "rect" as it is written.
struct RectLayout {
    struct Anchors {
        Vec2 min{0.5f}, max{0.5f};
    };
    Anchors anchor;
    Vec2 pivot{0.5f}, position{0};
    std::optional<Vec2> size;
    std::optional<Vec4> inset;  ///< left, bottom, right, top

    void describe(Fields& fields) {
        fields("anchor", anchor)("pivot", pivot)("position", position)("size", size)("inset", inset);
    }
    void applyTo(Rect& rect) const;
};

void transfer(Fields& fields, RectLayout::Anchors& anchors);

/// One node of a template, with everything it extends worked in.
struct Blueprint {
    struct Part {
        const ComponentType* type;
        Json fields;
    };

    std::string place;  ///< file and node, for messages
    std::string name, tag;
    std::optional<int> layer;
    bool active = true;
    Pose pose;
    std::optional<RectLayout> rect;
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};

/// Works out the parameters, "extends", "each", "if", "remove" and "at" of a template, leaving plain nodes.
Json expandTemplate(const Json& written, const std::string& file);

}  // namespace engine
