/*
 * Draws a rectangle by scaling two edge vectors from the node's matrix, culling it against a
 * sphere and handing four corners to the draw list.
 */
#include "engine/render/shapes/Quad.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

constexpr auto enumNames(Quad::Facing) {
    return std::array{"camera", "up", "node"};
}

void Quad::describe(Fields& fields) {
    Visual::describe(fields);
    fields("size", size)("pivot", pivot)("facing", facing);
}

void Quad::draw(DrawList& list) {
    const Mat4 transform = node().drawMatrix();
    const Vec3 origin(transform[3]);
    Vec3 across = Vec3(transform[0]) * size.x, up = Vec3(transform[facing == Facing::Up ? 2 : 1]) * size.y;
    if (facing == Facing::Camera) {
        // Just the lengths of the node's axes are kept, so a billboard follows the node's scale
        // but not its rotation.
        across = list.right() * glm::length(across);
        up = list.up() * glm::length(up);
    }
    if (!list.sees(origin, glm::length(across) + glm::length(up)))
        return;
    const auto corner = [&, color = material.color()](float x, float y) {
        // The texture's v runs against y: the bottom corners get 1.
        return Vertex{origin + across * (x - pivot.x) + up * (y - pivot.y), {x, 1 - y}, color};
    };
    list.quad({material.texture(), material.blend()}, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

}  // namespace engine
