/*
 * Makes the mesh of one part from its description, along with the transforms at which it is
 * repeated. `describe` reads the fields and rejects bad ones through `fault`, and the later steps
 * rely on its limits. `mesh` then builds the bare solid, paints it, places it, roughens it and
 * flattens it, in an order that matters because each step reads what the last one left.
 */
#include "engine/render/shapes/Primitive.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/render/FlatBatch.h"
#include "engine/render/shapes/Solids.h"

namespace engine {

namespace {

constexpr int kMostSides = 128;
constexpr int kMostCopies = 256;

Mat4 placed(Vec3 offset, Vec3 eulerDegrees) {
    // Turns first and then moves, so the offset is not itself turned.
    return glm::translate(Mat4(1), offset) * glm::mat4_cast(fromEuler(eulerDegrees));
}

/// From -1 to 1 on each axis, and the same for vertices in the same place, so that no seam opens.
Vec3 jitter(Vec3 position) {
    // Cells are 1/64 wide, so tiny differences between matching vertices do not matter. Going
    // through signed integers lets negative positions wrap into unsigned ones in a defined way.
    const glm::uvec3 cell(glm::ivec3(glm::round(position * 64.0f)));
    std::uint32_t hash = cell.x * 73856093u ^ cell.y * 19349663u ^ cell.z * 83492791u;
    hash = (hash ^ hash >> 15) * 2246822519u;
    hash = (hash ^ hash >> 13) * 3266489917u;
    // Three bytes of the hash, one for each axis: 0 becomes -1 and 255 becomes 1.
    return Vec3(hash >> 24, hash >> 16 & 255, hash >> 8 & 255) / 127.5f - 1.0f;
}

}  // namespace

void Primitive::describe(Fields& fields) {
    fields("sphere", sphere)("capsule", capsule)("cone", cone)("torus", torus)("box", box)("cylinder", cylinder);
    fields("lathe", lathe)("extrude", extrude)("tube", tube);
    fields("round", round)("depth", depth)("arc", arc)("sides", sides)("rough", rough)("flat", flat);
    fields("at", at)("turn", turn)("scale", scale)("mirror", mirror)("repeat", repeat)("step", step)("spin", spin);
    fields("color", color)("top", top)("glow", glow)("detail", detail);
    if (const char* problem = fault())
        fields.fail(problem);
}

const char* Primitive::fault() const {
    const bool kinds[] = {sphere.has_value(), capsule.has_value(), cone.has_value(), torus.has_value(), box.has_value(),
                          !cylinder.empty(),  !lathe.empty(),      !extrude.empty(), !tube.empty()};
    // A list counts as chosen once it has an entry, which is why the checks below let empty ones
    // pass.
    if (std::ranges::count(kinds, true) != 1)
        return "a part is exactly one of sphere, capsule, cone, torus, box, cylinder, lathe, extrude and tube";
    if (cylinder.size() == 1 || cylinder.size() > 3)
        return "a cylinder is [radius, height] or [bottom radius, height, top radius]";
    if (lathe.size() == 1 || tube.size() == 1 || (!extrude.empty() && extrude.size() < 3))
        return "too few points";
    if (sides < 3 || sides > kMostSides)
        return "sides must be from 3 to 128";
    if (repeat < 1 || repeat > kMostCopies)
        return "repeat must be from 1 to 256";
    if (arc <= 0 || arc > 360)
        return "arc must be above 0 and at most 360";
    return nullptr;
}

Mesh Primitive::mesh(int segments) const {
    // Unused vertices go first, as they would stretch the height range that `paint` measures.
    Mesh bare = solid(segments).compacted();
    paint(bare);
    Mesh result;
    // Scaled, then turned, then moved. The paint is already on, so its gradient follows the part's
    // own y axis wherever that ends up pointing.
    result.append(bare, glm::scale(placed(at, turn), scale));
    if (rough > 0)
        for (SolidVertex& vertex : result.vertices)
            vertex.position += jitter(vertex.position) * rough;
    // Comes last so that the flat normals fit the roughened positions. Without `flat` the normals
    // stay as they were before roughening.
    return flat ? result.faceted() : result;
}

std::vector<Mat4> Primitive::copies() const {
    std::vector<Mat4> transforms{Mat4(1)};
    // Each copy is placed relative to the one before, so steps and spins add up: a step of 1 along
    // x puts three copies at 0, 1 and 2, and any spin bends the row.
    for (int i = 1; i < repeat; ++i)
        transforms.push_back(placed(step, spin) * transforms.back());
    // Doubles the list with reflections across x = 0, placed after the originals, so 3 copies
    // become 6.
    if (mirror)
        for (int i = 0; i < repeat; ++i)
            transforms.push_back(glm::scale(Mat4(1), {-1, 1, 1}) * transforms[i]);
    return transforms;
}

// `fault` allows exactly one kind, so the order of the tests does not matter, and an extrusion is
// what remains when none of them holds.
Mesh Primitive::solid(int segments) const {
    if (sphere)
        return solids::capsule(*sphere, 0, segments, arc);
    if (capsule)
        return solids::capsule(capsule->x, capsule->y, segments, arc);
    if (cone)
        return solids::cylinder(cone->x, cone->y, 0, round, segments, arc);
    if (torus)
        return solids::torus(torus->x, torus->y, segments, arc);
    if (box)
        return solids::box(*box, round, segments);
    // With two values the top repeats the bottom radius: [2, 5] is straight, and [2, 5, 1] narrows
    // to 1.
    if (!cylinder.empty())
        return solids::cylinder(cylinder[0], cylinder[1], cylinder[cylinder.size() == 3 ? 2 : 0], round, segments, arc);
    if (!lathe.empty())
        return solids::lathe(lathe, segments, arc);
    if (!tube.empty())
        return solids::tube(tube, segments);
    return solids::extrusion(extrude, depth, round);
}

void Primitive::paint(Mesh& mesh) const {
    if (mesh.vertices.empty())
        return;
    const auto height = [](const SolidVertex& vertex) { return vertex.position.y; };
    const auto [lowest, highest] = std::ranges::minmax(mesh.vertices, {}, height);
    // The lower limit avoids dividing by zero for a part without height, which then takes `color`
    // throughout.
    const float range = std::max(height(highest) - height(lowest), 1e-6f);
    for (SolidVertex& vertex : mesh.vertices) {
        // A vertex at 0.5 in a part reaching from 0 to 2 is a quarter of the way to `top`. Without
        // a `top` both ends are the same colour.
        const Vec3 mixed = glm::mix(rgb(color), rgb(top.value_or(color)), (height(vertex) - height(lowest)) / range);
        // The alpha carries the glow, as `SolidVertex` defines it: 1 ignores the light entirely.
        vertex.color = toPixel({mixed, glow ? 1 : 0});
    }
}

}  // namespace engine
