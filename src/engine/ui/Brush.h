#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Atlas;

/// What a graphic paints with. It takes points in the graphic's own space, and applies the surroundings.
class Brush {
public:
    Brush(Painter& painter, Atlas& atlas) : target(painter), pictures(atlas) {}
    Brush(const Brush&) = delete;
    ~Brush() { setClip(std::nullopt); }

    void triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    /// A convex polygon.
    void polygon(const Paint& paint, std::span<const Vertex> corners);

    /// How many pixels a picture needs for each unit to be sharp. It follows the node's scale in coarse steps, so that
    /// a scale tween does not rasterise anew in every frame.
    float detail() const;
    /// The nearest point that falls on a corner of a pixel; the point itself while the node is turned or scaled.
    Vec2 snapped(Vec2 point) const;
    Vec2 toScreen(Vec2 point) const { return axes * point + origin; }
    Color tinted(Color color) const { return color * tint; }

    Atlas& atlas() const { return pictures; }
    /// For drawing in screen units; the clip applies, the tint does not.
    Painter& painter() const { return target; }

private:
    friend class Ui;

    /// Makes ready for the next graphic. False if nothing of it could be seen.
    bool moveTo(const Node& node, const Surroundings& surroundings);
    void setClip(const std::optional<Box2>& area);

    Painter& target;
    Atlas& pictures;
    glm::mat2 axes{1};
    Vec2 origin{0};
    Color tint;
    std::optional<Box2> clip;
    std::vector<Vertex> onScreen;
    std::vector<std::uint16_t> fan;
};

}  // namespace engine
