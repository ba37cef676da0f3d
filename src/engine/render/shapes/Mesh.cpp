/*
 * Builds and reworks indexed triangle meshes. `addTriangle` and `append` grow a mesh in place and
 * keep its triangles wound outward, while `welded`, `faceted` and `compacted` leave it alone and
 * return a new one. Welding and compacting share `mergedBy` and differ only in which vertices
 * count as the same. Indices are read in threes throughout, so their number must stay a multiple
 * of three.
 */
#include "engine/render/shapes/Mesh.h"

#include <algorithm>
#include <array>
#include <map>

namespace engine {

namespace {

constexpr float kWeldDistance = 1e-3f;
// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kNoArea = 1e-6f;

/// Unlike `normalized`, it keeps the direction of a tiny vector, and has no branch.
Vec3 unit(Vec3 v) {
    // The small term keeps the root finite, so a zero vector comes out as zero and not as NaN.
    return v * glm::inversesqrt(glm::dot(v, v) + 1e-30f);
}

// Left unnormalised: the length tells `addTriangle` about the area, and the direction follows the
// winding.
Vec3 faceNormal(const Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 corner = mesh.vertices[a].position;
    return glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
}

/// Rebuilds a mesh with one vertex for each distinct `key(index)`.
template <class Key>
Mesh mergedBy(const Mesh& mesh, Key key) {
    // Vertices are numbered in the order of first use, so indices 7, 3, 7 become 0, 1, 0 under
    // distinct keys. The first vertex with a key supplies the position, normal and colour for all
    // that share it, and vertices no index names are left behind.
    Mesh result;
    std::map<decltype(key(0)), std::uint32_t> known;
    for (const std::uint32_t index : mesh.indices) {
        const auto [entry, isNew] = known.try_emplace(key(index), std::uint32_t(result.vertices.size()));
        if (isNew)
            result.vertices.push_back(mesh.vertices[index]);
        result.indices.push_back(entry->second);
    }
    return result;
}

}  // namespace

Sphere Sphere::transformed(const Mat4& transform) const {
    const auto squared = [&](int axis) { return glm::dot(transform[axis], transform[axis]); };
    // The longest axis decides: a scale of (1, 3, 2) turns a radius of 2 into 6. Comparing squares
    // leaves a single root to take.
    return {transform * Vec4(centre, 1), radius * std::sqrt(std::max({squared(0), squared(1), squared(2)}))};
}

// The three vertices, with their normals, must already be in the mesh. A triangle at exactly right
// angles to the sum of its normals keeps the order it was given.
void Mesh::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 face = faceNormal(*this, a, b, c);
    if (glm::length(face) < kNoArea)
        return;
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0)
        std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::append(const Mesh& other, const Mat4& transform) {
    const Vec3 x(transform[0]), y(transform[1]), z(transform[2]), origin(transform[3]);
    // The cofactors turn normals as the inverse transpose would, and exist at a scale of zero too.
    const bool mirrors = glm::dot(glm::cross(x, y), z) < 0;
    // A mirroring transform has a negative determinant, which flips the cofactors. With x scaled
    // by -1, z cross x points down -y, and the factor turns it up again.
    const float side = mirrors ? -1.0f : 1.0f;
    const Vec3 nx = glm::cross(y, z) * side, ny = glm::cross(z, x) * side, nz = glm::cross(x, y) * side;

    const auto base = std::uint32_t(vertices.size());
    // `other` must be a different mesh, since growing this one can move the vertices that the loop
    // is reading.
    for (const auto& [p, n, color] : other.vertices)
        vertices.push_back({origin + x * p.x + y * p.y + z * p.z, unit(nx * n.x + ny * n.y + nz * n.z), color});

    // Kept as a distance, because the insertion may move the storage and spoil an iterator.
    const auto first = std::ptrdiff_t(indices.size());
    indices.insert(indices.end(), other.indices.begin(), other.indices.end());
    std::for_each(indices.begin() + first, indices.end(), [base](std::uint32_t& index) { index += base; });
    // Reversing the new indices turns each a, b, c into c, b, a, which undoes the mirror's change
    // of winding. The triangles' order reverses too, but they stay in whole threes.
    if (mirrors)
        std::reverse(indices.begin() + first, indices.end());
}

void Mesh::clear() {
    vertices.clear();
    indices.clear();
}

Sphere Mesh::bounds() const {
    if (vertices.empty())
        return {};
    Vec3 low = vertices[0].position, high = low;
    for (const SolidVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // Centred on the bounding box and widened to the farthest vertex, so it holds everything but
    // need not be the smallest such sphere. A cube of side 2 gets a radius of 1.73.
    Sphere sphere{(low + high) / 2.0f};
    for (const SolidVertex& vertex : vertices)
        sphere.radius = std::max(sphere.radius, glm::distance(vertex.position, sphere.centre));
    return sphere;
}

Mesh Mesh::welded() const {
    Mesh result = mergedBy(*this, [this](std::uint32_t index) {
        // Positions are sorted into cells of a thousandth: 0.5001 and 0.5004 both land in cell 500
        // and merge, but 0.5004 and 0.5006 fall on either side of a border and stay apart.
        const Vec3 cell = glm::round(vertices[index].position / kWeldDistance);
        return std::array{int(cell.x), int(cell.y), int(cell.z)};
    });
    // The merged vertices still carry the normal of whichever came first, which must not count in
    // the sum.
    for (SolidVertex& vertex : result.vertices)
        vertex.normal = Vec3(0);
    for (std::size_t i = 0; i < result.indices.size(); i += 3) {
        const std::uint32_t* corners = &result.indices[i];
        // A triangle that welding has collapsed has a zero normal and so adds nothing.
        const Vec3 face = unit(faceNormal(result, corners[0], corners[1], corners[2]));
        for (int k = 0; k < 3; ++k) {
            // Weighted by the corner's angle, so that it does not matter how a face was cut into triangles.
            SolidVertex& vertex = result.vertices[corners[k]];
            const Vec3 toNext = unit(result.vertices[corners[(k + 1) % 3]].position - vertex.position);
            const Vec3 toLast = unit(result.vertices[corners[(k + 2) % 3]].position - vertex.position);
            // The clamp matters because rounding can push the product just past 1, where `acos`
            // gives NaN. A square's corner weighs the same whole, at 90 degrees, as cut into two
            // of 45.
            vertex.normal += face * std::acos(std::clamp(glm::dot(toNext, toLast), -1.0f, 1.0f));
        }
    }
    for (SolidVertex& vertex : result.vertices)
        vertex.normal = unit(vertex.normal);
    return result;
}

Mesh Mesh::faceted() const {
    Mesh result;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 face = unit(faceNormal(*this, indices[i], indices[i + 1], indices[i + 2]));
        for (std::size_t k = i; k < i + 3; ++k) {
            // No vertex is shared, since each face needs its own normal at the corner. Vertices
            // are added in index order, so a corner's new index is simply `k`.
            result.vertices.push_back({vertices[indices[k]].position, face, vertices[indices[k]].color});
            result.indices.push_back(std::uint32_t(k));
        }
    }
    return result;
}

Mesh Mesh::compacted() const {
    // Vertices at one position but with different normals stay separate, unlike in `welded`.
    return mergedBy(*this, [](std::uint32_t index) { return index; });
}

}  // namespace engine
