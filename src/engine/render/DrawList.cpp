/*
 * Gathers the triangles of one view and puts them in drawing order. A frame runs begin(), then
 * add() for each visual, which calls back into the drawing methods, then finish(). Solids, floors
 * and shadows go straight into their meshes. Translucent vertices are stored at once too, but
 * their indices wait in `unsortedIndices`, cut into layers, until finish() sorts the layers and
 * hands them to `translucent`.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Visual.h"

namespace engine {

namespace {

constexpr Vec4 kOutlineShade{0.30f, 0.20f, 0.22f, 1};  ///< Of the surface's own colour: softer than black.
constexpr Vec3 kShadowColor{0.05f, 0.12f, 0.24f};

Vec4 tintOf(const Material& material) {
    return (material.color() * material.getColor("_UnlitColor")).vec();
}

/// Multiplies by the tint up to 1 and adds what lies above, so that a flash lights dark parts too.
void applyTint(std::span<SolidVertex> vertices, Vec3 tint) {
    if (tint == Vec3(1))
        return;
    // A tint of 1.5 splits into a factor of 1 and a flash of 0.5, so a channel of 0.2 becomes 0.7.
    // The flash has no alpha.
    const Vec4 factor(glm::min(tint, 1.0f), 1), flash(glm::max(tint - 1.0f, 0.0f), 0);
    for (SolidVertex& vertex : vertices)
        vertex.color = toPixel(fromPixel(vertex.color) * factor + flash);
}

/// The GPU would drop them too, but a software one only after it has shaded their vertices.
template <class Vertices>
void dropBackFaces(std::vector<std::uint32_t>& indices, const Vertices& vertices, Vec3 eye) {
    // Packs the kept triangles to the front in place. `kept` never passes `i`, so only triangles
    // already read are overwritten. A triangle without area has a zero normal and is dropped as
    // well.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::array corners{indices[i], indices[i + 1], indices[i + 2]};
        const Vec3 a = vertices[corners[0]].position;
        const Vec3 normal = glm::cross(vertices[corners[1]].position - a, vertices[corners[2]].position - a);
        std::ranges::copy(corners, &indices[kept]);
        kept += glm::dot(normal, eye - a) > 0 ? 3 : 0;
    }
    indices.resize(kept);
}

}  // namespace

void DrawList::begin(const View& view, Vec3 light) {
    currentView = view;
    lightDirection = light;
    floors.clear();
    floorRuns.clear();
    shadows.clear();
    solids.clear();
    translucent.clear();
    layers.clear();
    unsortedIndices.clear();
}

void DrawList::add(Visual& visual) {
    drawing = &visual;
    // The visual's first layer measures the distance anew, and its later ones reuse it.
    drawingDistance.reset();
    visual.draw(*this);
}

void DrawList::finish() {
    // Only the runs are sorted, not the indices. Floors are not culled either, because each run
    // holds a range of `floors.indices` that packing would shift.
    std::ranges::stable_sort(floorRuns, {}, [](const Floor& floor) { return -floor.origin.y; });
    dropBackFaces(solids.indices, solids.vertices, eye());
    dropBackFaces(shadows.indices, shadows.vertices, eye());
    // All shadows use the default paint and so share one run, whose count must follow the culling.
    if (!shadows.runs.empty())
        shadows.runs.front().count = shadows.indices.size();
    // Sorting order comes first, then distance: of 5 and 12 ahead, 12 is drawn first. Layers of
    // one visual tie, and the stable sort keeps them as they were added.
    std::ranges::stable_sort(layers, {}, [](const Layer& layer) { return std::pair(layer.order, -layer.distance); });
    // The waiting indices already include their vertex base, hence the 0.
    for (const Layer& layer : layers)
        translucent.addTriangles(layer.paint, std::span(unsortedIndices).subspan(layer.first, layer.count), 0);
}

void DrawList::triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
    const std::size_t first = unsortedIndices.size();
    const std::uint32_t base = translucent.addVertices(vertices, paint.blend);
    for (const std::uint16_t index : indices)
        unsortedIndices.push_back(base + index);
    addLayer(paint, first);
}

void DrawList::quad(const Paint& paint, const std::array<Vertex, 4>& corners) {
    triangles(paint, corners, kQuadIndices);
}

void DrawList::strip(const Paint& paint, std::span<const Vertex> vertices) {
    const std::size_t first = unsortedIndices.size();
    const std::uint32_t base = translucent.addVertices(vertices, paint.blend);
    // Four vertices from base 10 give triangles 10 11 12 and 11 12 13. Their winding alternates,
    // which is harmless as translucent triangles are not culled here. Fewer than three vertices
    // give none.
    for (std::uint32_t i = base; i + 2 < base + vertices.size(); ++i)
        unsortedIndices.insert(unsortedIndices.end(), {i, i + 1, i + 2});
    addLayer(paint, first);
}

void DrawList::mesh(const Mesh& mesh, const Mat4& transform, const Material& material) {
    if (material.shader == Material::Shader::Translucent || material.shader == Material::Shader::Additive)
        return translucentMesh(mesh, transform, material);

    const bool isFloor = material.shader == Material::Shader::Ground;
    // Recorded before the append, while the size of `floors.indices` is still where this mesh will
    // start.
    if (isFloor)
        floorRuns.push_back({drawing, &material, transform[3], floors.indices.size(), mesh.indices.size()});
    Mesh& target = isFloor ? floors : solids;
    target.append(mesh, transform);
    applyTint(std::span(target.vertices).last(mesh.vertices.size()), tintOf(material));
}

void DrawList::outline(const Mesh& hull, const Mat4& transform, float width) {
    // The back faces of a swollen copy show around the real thing.
    solids.append(hull, transform);
    // Reversing the indices turns each triangle round, 0 1 2 into 2 1 0, so that finish() keeps
    // the far side of the hull and drops the near one.
    std::ranges::reverse(std::span(solids.indices).last(hull.indices.size()));
    for (SolidVertex& vertex : std::span(solids.vertices).last(hull.vertices.size())) {
        vertex.position += vertex.normal * width;
        vertex.color = toPixel({Vec3(fromPixel(vertex.color) * kOutlineShade), 1});
    }
}

void DrawList::shadow(const Mesh& mesh, const Mat4& flatten, float opacity) {
    // Scaling all four channels premultiplies the colour: an opacity of 0.5 stores an alpha of
    // 128. These vertices bypass addVertices(), which would otherwise do this.
    const Pixel color = toPixel(Vec4(kShadowColor, 1) * opacity);
    const auto base = std::uint32_t(shadows.vertices.size());
    for (const SolidVertex& vertex : mesh.vertices)
        shadows.vertices.push_back({flatten * Vec4(vertex.position, 1), {}, color});
    shadows.addTriangles({}, mesh.indices, base);
}

void DrawList::translucentMesh(const Mesh& mesh, const Mat4& transform, const Material& material) {
    const Paint paint{.blend = material.blend()};
    const Vec4 tint = tintOf(material);
    const auto base = std::uint32_t(translucent.vertices.size());
    for (const SolidVertex& solid : mesh.vertices) {
        // Opacity comes from the material's tint alone; the alpha of the mesh's own vertices is
        // ignored.
        const Color color = Color::from(fromPixel(solid.color) * tint).withAlpha(tint.a);
        const Vertex vertex{transform * Vec4(solid.position, 1), {}, color};
        translucent.addVertices({&vertex, 1}, paint.blend);
    }
    const std::size_t first = unsortedIndices.size();
    for (const std::uint32_t index : mesh.indices)
        unsortedIndices.push_back(base + index);
    addLayer(paint, first);
}

void DrawList::addLayer(const Paint& paint, std::size_t firstIndex) {
    // Without new indices there is no layer, and no first vertex to measure below.
    if (firstIndex == unsortedIndices.size())
        return;
    // Depth along the view direction, not the straight distance, taken at the first corner the
    // visual adds. It stands for the whole visual, however large.
    if (!drawingDistance)
        drawingDistance = glm::dot(translucent.vertices[unsortedIndices[firstIndex]].position - eye(), view().forward);
    layers.push_back({paint, drawing->sortingOrder, *drawingDistance, firstIndex, unsortedIndices.size() - firstIndex});
}

}  // namespace engine
