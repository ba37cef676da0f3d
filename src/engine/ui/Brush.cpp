/*
 * Takes vertices from a graphic's own space to the screen, multiplies in the tint and passes them
 * to the painter. `moveTo` has to run before a graphic paints, since it sets the axes, origin,
 * tint and clip that the rest relies on.
 */
#include "engine/ui/Brush.h"

namespace engine {
namespace {

/// A picture may be drawn this much larger than it was rasterised.
constexpr float kTolerableStretch = 1.2f;
constexpr float kLeastDetail = 0.5f;
constexpr float kMostDetail = 4;

}  // namespace

void Brush::triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
    onScreen.clear();
    for (const Vertex& vertex : vertices)
        onScreen.push_back({{toScreen(vertex.position), 0}, vertex.uv, tinted(vertex.color)});
    target.triangles(paint, onScreen, indices);
}

void Brush::polygon(const Paint& paint, std::span<const Vertex> corners) {
    fan.clear();
    // Four corners give the triangles 0 1 2 and 0 2 3. Fewer than three corners leave the fan
    // empty, and nothing is drawn.
    for (std::size_t i = 2; i < corners.size(); ++i)
        fan.insert(fan.end(), {0, std::uint16_t(i - 1), std::uint16_t(i)});
    if (!fan.empty())
        triangles(paint, corners, fan);
}

float Brush::detail() const {
    const float scale = std::max(glm::length(axes[0]), glm::length(axes[1]));
    // Rounds up to a power of two: a scale of 1.1 stays at 1, and 1.3 goes to 2.
    const float step = std::exp2(std::ceil(std::log2(scale / kTolerableStretch)));
    return target.pixelsPerUnit() * std::clamp(step, kLeastDetail, kMostDetail);
}

Vec2 Brush::snapped(Vec2 point) const {
    if (axes != glm::mat2(1))
        return point;
    const float pixels = target.pixelsPerUnit();
    // Rounds in whole pixels on the screen, then takes `origin` off again because `toScreen` will
    // add it.
    return glm::round((point + origin) * pixels) / pixels - origin;
}

bool Brush::moveTo(const Node& node, const Surroundings& surroundings) {
    const Mat4 world = node.drawMatrix();
    axes = glm::mat2(Vec2(world[0]), Vec2(world[1])) * surroundings.zoom;
    origin = Vec2(world[3]) * surroundings.zoom + surroundings.shift;
    tint = surroundings.tint;
    // A node flattened to a line has a determinant of 0; the test refuses that as well as NaN and
    // infinity.
    if (tint.a <= 0 || !std::isnormal(glm::determinant(axes)))
        return false;
    setClip(surroundings.clip);
    return true;
}

void Brush::setClip(const std::optional<Box2>& area) {
    if (area == clip)
        return;
    // The old clip goes before the new one comes, so this brush has at most one on the painter's
    // stack.
    if (clip)
        target.popClip();
    clip = area;
    if (clip)
        target.pushClip({clip->min, clip->max});
}

}  // namespace engine
