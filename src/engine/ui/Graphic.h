#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Brush;

/// Lets touches through parts of the graphics on its own node. Their children are not affected.
class TouchFilter {
public:
    virtual bool acceptsTouch(Vec2 screenPoint) const = 0;

protected:
    ~TouchFilter() = default;
};

/// Something drawn on a canvas, in sibling order. Derive from it for a shape of your own.
class Graphic : public Component {
public:
    void describe(Fields& fields) override { fields("color", color)("blocksTouches", blocksTouches); }

    /// Called for every picture, unless the graphic is wholly transparent. It must not change the scene.
    virtual void paint(Brush& brush) const = 0;

    /// Whether it blocks touches, the point is in its rectangle, and no filter objects.
    bool takesTouchAt(Vec2 screenPoint) const;

    Tween colorTo(Color end, float seconds);
    Tween fadeTo(float endAlpha, float seconds);

    Color color;
    bool blocksTouches = true;  ///< whatever its alpha
};

}  // namespace engine
