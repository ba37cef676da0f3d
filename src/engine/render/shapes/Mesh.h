#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A corner of a solid triangle. The alpha of its colour says how much it ignores the light.
struct SolidVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Pixel color;
};

struct Sphere {
    Vec3 centre{0};
    float radius = 0;

    Sphere transformed(const Mat4& transform) const;
};

/// Solid triangles, each wound so that cross(b - a, c - a) points outward.
struct Mesh {
    std::vector<SolidVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Winds the triangle to agree with its normals, and drops it if it has no area.
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds a copy of `other`, which a mirroring transform does not turn inside out.
    void append(const Mesh& other, const Mat4& transform);
    void clear();

    Sphere bounds() const;
    /// With one vertex for each position, whose normal is the mean of the faces around it.
    Mesh welded() const;
    /// With each triangle flat.
    Mesh faceted() const;
    /// Without the vertices that no triangle uses.
    Mesh compacted() const;
};

}  // namespace engine
