#pragma once

#include "engine/scene/Node.h"

/// A red figure on the ground that shows where a blow will fall: an outline, and a fill that grows inside it until
/// the blow comes. Sizes are in world units, whatever the scale of the node that carries it.
class Warning {
public:
    /// The two children are figures of size 1.
    explicit Warning(engine::Node& node, std::string_view outlineName = "bg", std::string_view fillName = "up");

    /// Shows an empty disc or, with an angle in degrees, a sector.
    void showRound(float radius, float angle = 360);
    /// Shows an empty lane that starts at the node.
    void showBar(float length, float width);
    engine::Tween fillOver(float seconds) { return fill->scaleTo(outline->localScale(), seconds); }
    void hide() { root->hide(); }

    engine::Node& node() const { return *root; }

private:
    void show(engine::Vec3 fullSize, engine::Vec3 emptySize);

    engine::Ref<engine::Node> root, outline, fill;
};
