#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// What a graphic takes over from the nodes above it.
struct Surroundings {
    int order = 0;
    std::optional<Box2> clip;  ///< on the screen
    Color tint;
    /// Drawn at `zoom * point + shift`. Only the look changes: touches and positions know nothing of it.
    float zoom = 1;
    Vec2 shift{0};
};

/// A component that has a say in how its node and all below it are drawn.
class Group : public Component {
public:
    virtual void affect(Surroundings& surroundings) const = 0;
};

/// Graphics show and take touches only below a canvas. On a node without a rectangle it covers the screen, so that
/// world units are screen units. One inside another lifts its sub-tree out of the sibling order and out of any clip.
class Canvas : public Group {
public:
    void describe(Fields& fields) override;
    void affect(Surroundings& surroundings) const override;
    bool isOutermost() const;

    int order = 0;  ///< A higher one is drawn above a lower one, and touched first.

private:
    void onCreate() override { coverScreen(); }
    void onEnable() override;
    void onDisable() override;
    void coverScreen();
};

/// Nothing below it is drawn or touched outside its node's rectangle.
class Mask : public Group {
public:
    void affect(Surroundings& surroundings) const override;
};

/// Fades a whole sub-tree.
class GroupAlpha : public Group {
public:
    void describe(Fields& fields) override { fields("alpha", alpha); }
    void affect(Surroundings& surroundings) const override { surroundings.tint.a *= alpha; }
    Tween fadeTo(float end, float seconds);

    float alpha = 1;
};

}  // namespace engine
