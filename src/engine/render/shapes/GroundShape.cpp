/*
 * Turns a flat figure into triangle strips in world space. `draw` works out the transform and
 * skips what cannot be seen, `rungs` cuts the figure into cross-pieces, and `drawFill` and
 * `drawEdges` build their strips from those same pieces. Since the rungs are already transformed,
 * the edge is measured in world units and no scale of the node widens it.
 */
#include "engine/render/shapes/GroundShape.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// A whole circle comes to 48 steps.
constexpr float kDegreesPerRung = 7.5f;
constexpr float kInnerOpacity = 0.72f;  ///< The fill deepens toward where the blow ends.

/// Across an edge, from outside in: how far in edge widths, and how opaque. The first step hides the pixels' stairs.
constexpr Vec2 kEdgeBands[] = {{0, 0}, {0.3f, 1}, {1, 1}, {1.4f, 0}};

}  // namespace

void GroundShape::describe(Fields& fields) {
    Visual::describe(fields);
    fields("radius", radius)("innerRadius", innerRadius)("angle", angle)("bar", bar);
    fields("color", color)("edgeColor", edgeColor)("edge", edge)("swept", swept);
}

void GroundShape::draw(DrawList& list) {
    const float fill = std::clamp(material.getFloat("_FillAmount", 1), 0.0f, 1.0f);
    // A round figure grows in both directions, a bar in length only: at a fill of 0.5 it has half
    // its length and its full width.
    const Mat4 transform = glm::scale(node().drawMatrix(), {fill, 1, bar ? 1 : fill});
    // z cross x gives +y for an unturned node. The normal is zero when the figure has collapsed,
    // as at a fill of 0, and then nothing is drawn.
    const Vec3 normal = normalized(glm::cross(Vec3(transform[2]), Vec3(transform[0])));
    // Centred on the node, not on the bar. A bar 4 long and 3 wide gets a radius of 5, and its far
    // corners are 4.27 away.
    const Sphere bounds = Sphere{Vec3(0), bar ? glm::length(*bar) : radius}.transformed(transform);
    if (normal == kZero || angle <= 0 || !list.sees(bounds.centre, bounds.radius))
        return;
    const std::vector<Rung> figure = rungs(transform);
    drawFill(list, figure);
    if (edge > 0 && !swept)
        drawEdges(list, figure, normal);
}

std::vector<GroundShape::Rung> GroundShape::rungs(const Mat4& transform) const {
    const auto at = [&](Vec2 point) { return Vec3(transform * Vec4(point.x, 0, point.y, 1)); };
    // Two rungs along the bar's long sides, each from the node's end to the far end.
    if (bar)
        return {{at({0, bar->y / 2}), at({bar->x, bar->y / 2})}, {at({0, -bar->y / 2}), at({bar->x, -bar->y / 2})}};

    const float span = std::min(angle, 360.0f);
    // Rounded up, so no step is wider than the limit: 100 degrees take 14 steps of 7.14. `draw`
    // has turned away angles of zero or less, so there is at least one step to divide by.
    const int steps = int(std::ceil(span / kDegreesPerRung));
    std::vector<Rung> figure;
    for (int i = 0; i <= steps; ++i) {
        // Runs from minus to plus half the span, with yaw 0 facing +z. A sector of 90 degrees goes
        // from -45 to 45, and a full circle ends where it began.
        const float along = float(i) / float(steps), yaw = glm::radians(span * (along - 0.5f));
        const Vec2 heading(std::sin(yaw), std::cos(yaw));
        // Zero at both ends, so a slash is pointed there. Squaring `along` moves the thickest
        // place from the middle to about 0.71 of the way.
        const float thickness = swept ? std::sin(glm::pi<float>() * along * along) : 1;
        figure.push_back({at(heading * std::lerp(radius, innerRadius, thickness)), at(heading * radius)});
    }
    return figure;
}

void GroundShape::drawFill(DrawList& list, const std::vector<Rung>& figure) const {
    std::vector<Vertex> strip;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        // A slash goes from clear at its first rung to full at its last.
        const float opacity = swept ? float(i) / float(figure.size() - 1) : 1;
        strip.push_back({figure[i].inner, {}, tinted(color, opacity * (swept ? 0.1f : kInnerOpacity))});
        strip.push_back({figure[i].outer, {}, tinted(color, opacity)});
    }
    list.strip({.blend = material.blend()}, strip);
}

void GroundShape::drawEdges(DrawList& list, const std::vector<Rung>& figure, Vec3 normal) const {
    // Each loop runs with the figure on its right.
    const bool wholeCircle = !bar && angle >= 360;
    std::vector<Vec3> outer, inner;
    // The last rung of a circle lies on the first, so the first is left out.
    for (std::size_t i = wholeCircle ? 1 : 0; i < figure.size(); ++i) {
        outer.push_back(figure[i].outer);
        // Inner points go in at the front, to run back against the outer ones. Repeats are
        // dropped, as when a sector's inner points all meet at the node, because a side without
        // length has no direction.
        if (inner.empty() || inner.front() != figure[i].inner)
            inner.insert(inner.begin(), figure[i].inner);
    }
    // An open figure has one outline, out along the outer side and back along the inner. A whole
    // circle has two separate loops, or one if it has no hole.
    if (!wholeCircle)
        outer.insert(outer.end(), inner.begin(), inner.end());
    else if (innerRadius > 0)
        drawEdge(list, inner, normal);
    drawEdge(list, outer, normal);
}

void GroundShape::drawEdge(DrawList& list, const std::vector<Vec3>& loop, Vec3 normal) const {
    const std::size_t count = loop.size();
    const auto inward = [&](std::size_t i) {
        return glm::cross(normal, normalized(loop[(i + 1) % count] - loop[i % count]));
    };
    std::vector<Vertex> strip;
    for (std::size_t band = 0; band + 1 < std::size(kEdgeBands); ++band) {
        strip.clear();
        // Goes one past the last corner, back to the first, to close the strip.
        for (std::size_t i = 0; i <= count; ++i) {
            const Vec3 before = inward(i + count - 1), after = inward(i);
            // Moves a corner so that both its sides shift by the full width: at a right angle that
            // is 1.41 widths along the diagonal. The lower limit of 0.3 stops very sharp corners
            // from shooting far out.
            const Vec3 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.3f);
            for (const Vec2 side : {kEdgeBands[band], kEdgeBands[band + 1]})
                strip.push_back({loop[i % count] + mitre * (edge * side.x), {}, tinted(edgeColor, side.y)});
        }
        list.strip({.blend = material.blend()}, strip);
    }
}

Color GroundShape::tinted(Color base, float opacity) const {
    return base.withAlpha(base.a * opacity) * material.color();
}

}  // namespace engine
