#pragma once

#include "engine/scene/Node.h"

/// A red figure on the ground that shows where a blow will fall: an outline, and a fill that grows inside it until
/// the blow comes. Sizes are in world units, whatever the scale of the node that carries it.
class Warning {
public:
    static constexpr float kFillStep = 0.015f;

    /// The two children are figures of size 1.
    explicit Warning(engine::Node& node, std::string_view outlineName = "bg", std::string_view fillName = "up");

    /// Shows an empty disc or, with an angle in degrees, a sector.
    void showRound(float radius, float angle = 360);
    /// Shows an empty lane that starts at the node.
    void showBar(float length, float width);
    engine::Tween fillOver(float seconds) { return fill->scaleTo(outline->localScale(), seconds); }
    /// The other way to fill it, a share at a call. True for the call that fills it up.
    bool fillBy(float share);
    void hide() { root->hide(); }

    engine::Node& node() const { return *root; }

private:
    void setFillAmount(float share);
    void show(engine::Vec3 fullSize, engine::Vec3 emptySize);

    engine::Ref<engine::Node> root, outline, fill;
    float filled = 0;  ///< By `fillBy`.
};
