#pragma once

#include <span>

#include "engine/render/shapes/Mesh.h"

/// The geometry of the primitives, uncoloured, centred on the origin and standing along y.
/// `sides` counts the segments of a full circle; `arc` is how many degrees of it are made, centred on +z.
namespace engine::solids {

Mesh capsule(float radius, float height, int sides, float arc);
/// A cone if one radius is zero. `round` softens both rims.
Mesh cylinder(float bottomRadius, float height, float topRadius, float round, int sides, float arc);
Mesh torus(float radius, float thickness, int sides, float arc);
/// Turns points (radius, y), listed from the bottom up, about y. Sharp corners stay sharp.
Mesh lathe(std::span<const Vec2> profile, int sides, float arc);
Mesh box(Vec3 size, float round, int sides);
/// Gives an outline in the xy plane a thickness along z. `round` bevels both faces.
Mesh extrusion(std::span<const Vec2> outline, float depth, float round);
/// A hose through points (x, y, z, radius), with both ends closed.
Mesh tube(std::span<const Vec4> path, int sides);

}  // namespace engine::solids
