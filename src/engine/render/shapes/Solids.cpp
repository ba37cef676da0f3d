/*
 * Samples solids as grids of rows and columns and joins neighbouring samples into triangles. Round
 * solids describe a cross-section as a profile of (radius, y) points with normals, which
 * revolved() sweeps about y. The box, the extrusion's rim and the tube hand their own function of
 * row and column to the same addSheet(). The extrusion's flat faces have no grid and are cut up by
 * ear clipping.
 */
#include "engine/render/shapes/Solids.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace engine::solids {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Corners that bend more than about 55 degrees are shaded as creases.
constexpr float kCreaseCosine = 0.57f;

/// A point of a flat outline. A crease is two of them in one place.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
    Vec2 mitre{0};  ///< Moving by it moves both neighbouring edges outward by one.
};
using Profile = std::vector<ProfilePoint>;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Adds a sheet of rows x columns vertices.
template <class VertexAt>
void addSheet(Mesh& mesh, int rows, int columns, VertexAt vertexAt) {
    // Indexes start after the vertices already there. With 2 rows of 3 columns on an empty mesh,
    // the first cell gives triangles 0, 1, 4 and 0, 4, 3.
    const int base = int(mesh.vertices.size());
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            mesh.vertices.push_back(vertexAt(row, column));
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < columns; ++column) {
            const int corner = base + row * columns + column;
            mesh.addTriangle(corner, corner + 1, corner + columns + 1);
            mesh.addTriangle(corner, corner + columns + 1, corner + columns);
        }
}

/// Finds the normals of an outline that runs anticlockwise.
Profile shaded(std::span<const Vec2> points, bool closed) {
    const auto outward = [](Vec2 from, Vec2 to) { return normalized(Vec2(to.y - from.y, from.x - to.x)); };
    const std::size_t count = points.size();
    Profile profile;
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 before = outward(points[(i + count - 1) % count], points[i]);
        Vec2 after = outward(points[i], points[(i + 1) % count]);
        if (!closed && i == 0)
            before = after;
        if (!closed && i + 1 == count)
            after = before;
        const float bend = glm::dot(before, after);
        // At a right angle with normals (0, -1) and (1, 0) the bend is 0 and the mitre (1, -1),
        // one unit along both. The floor of 0.3 keeps it from growing without bound as a corner
        // folds back.
        const Vec2 mitre = (before + after) / std::max(1 + bend, 0.3f);
        if (bend < kCreaseCosine)
            profile.insert(profile.end(), {{points[i], before, mitre}, {points[i], after, mitre}});
        else
            profile.push_back({points[i], normalized(before + after), mitre});
    }
    return profile;
}

Mesh revolved(const Profile& profile, int sides, float arc) {
    // An arc gets its share of segments, rounded up: 8 sides over 90 degrees make 2. The sheet has
    // one more column than that, so a full turn ends where it began.
    const int steps = std::max(1, int(std::ceil(float(sides) * arc / 360)));
    Mesh mesh;
    addSheet(mesh, int(profile.size()), steps + 1, [&](int row, int column) {
        const Vec2 around = direction(glm::radians(arc) * (float(column) / float(steps) - 0.5f));
        const auto turned = [&](Vec2 v) { return Vec3(v.x * around.y, v.y, v.x * around.x); };
        return SolidVertex{turned(profile[row].position), turned(profile[row].normal), {}};
    });
    return mesh;
}

// Angles are in whole turns from +x, so -0.25 points straight down. Both ends are included, and
// steps has to be at least 1 because it divides. The mitre stays zero, as revolved() does not read
// it.
void addArc(Profile& profile, Vec2 centre, float radius, float fromTurns, float toTurns, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = direction(kTurn * std::lerp(fromTurns, toTurns, float(i) / float(steps)));
        profile.push_back({centre + normal * radius, normal});
    }
}

/// Cuts an anticlockwise polygon into triangles by clipping its ears.
std::vector<int> triangulated(std::span<const Vec2> points) {
    std::vector<int> left(points.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<int, 3> corner) {
        const Vec2 a = points[corner[0]], b = points[corner[1]], c = points[corner[2]];
        // An ear turns left and has no other remaining point inside it or on its edge. Points in
        // the same place as one of its corners do not count against it.
        return cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = points[other];
                   return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                          cross(a - c, p - c) >= 0;
               });
    };
    while (left.size() >= 3) {
        // If no corner is an ear, tip stops at the last one and that is cut anyway, so each pass
        // shortens the list and the loop ends.
        std::size_t tip = 0;
        while (tip + 1 < left.size() && !isEar(cornerAt(tip)))
            ++tip;
        std::ranges::copy(cornerAt(tip), std::back_inserter(triangles));
        left.erase(left.begin() + std::ptrdiff_t(tip));
    }
    return triangles;
}

std::vector<Vec2> anticlockwise(std::span<const Vec2> outline) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    // Twice the signed area, of which the sign matters: (0, 0), (0, 1), (1, 1), (1, 0) sums to -2,
    // so it runs clockwise and is reversed.
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        area += cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0)
        std::ranges::reverse(points);
    return points;
}

}  // namespace

Mesh capsule(float radius, float height, int sides, float arc) {
    // The height includes both caps: radius 0.5 and height 2 leave 0.5 here. The wall is the strip
    // between the two arcs. With nothing left for it, the result is a ball of the given radius,
    // whatever the height.
    const float half = height / 2 - radius;
    Profile profile;
    if (half > 0) {
        const int steps = std::max(2, (sides + 1) / 4);
        addArc(profile, {0, -half}, radius, -0.25f, 0, steps);
        addArc(profile, {0, half}, radius, 0, 0.25f, steps);
    } else {
        addArc(profile, {0, 0}, radius, -0.25f, 0.25f, std::max(2, sides / 2 + 1));
    }
    return revolved(profile, sides, arc);
}

Mesh cylinder(float bottomRadius, float height, float topRadius, float round, int sides, float arc) {
    const float half = height / 2;
    const Vec2 bottom(bottomRadius, -half), top(topRadius, half);
    const Vec2 slope = normalized(top - bottom), outward(slope.y, -slope.x);
    // Capped by the radius, so that a rim does not cross the axis, and by half the height. A
    // cone's tip has radius 0 and gets no rounding.
    const float low = std::min({round, bottomRadius, half}), high = std::min({round, topRadius, half});
    return revolved({{{0, -half}, {0, -1}},
                     {bottom - Vec2(low, 0), {0, -1}},
                     {bottom + slope * low, outward},
                     {top - slope * high, outward},
                     {top - Vec2(high, 0), {0, 1}},
                     {{0, half}, {0, 1}}},
                    sides, arc);
}

Mesh torus(float radius, float thickness, int sides, float arc) {
    Profile profile;
    addArc(profile, {radius, 0}, thickness, 0, 1, std::clamp(sides / 2, 3, 6));
    return revolved(profile, sides, arc);
}

Mesh lathe(std::span<const Vec2> profile, int sides, float arc) {
    return revolved(shaded(profile, false), sides, arc);
}

Mesh box(Vec3 size, float round, int sides) {
    // A ball cut into eight and pulled apart; the flat faces are what stretches between the pieces.
    const float radius = std::min({round, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 inner = size / 2.0f - radius;
    // With 1 step a piece has 2 samples, and indexes 0 to 3 give 0, 1/4, 1/4 and 1/2 turn. The
    // repeated angle belongs to two neighbouring pieces, so the strip between them has one normal
    // and is flat.
    const int steps = radius > 0 ? std::max(1, sides / 6) : 1, piece = steps + 1;
    // NOLINTNEXTLINE(bugprone-integer-division): the whole quarters that the index has passed
    const auto angle = [&](int index) { return (float(index / piece) + float(index % piece) / float(steps)) / 4; };
    Mesh mesh;
    addSheet(mesh, 2 * piece + 2, 4 * piece + 1, [&](int row, int column) {
        // The first and last rows gather in one corner, which closes the lids.
        const int ring = std::clamp(row - 1, 0, 2 * piece - 1), quarter = row == ring + 1 ? column / piece % 4 : 0;
        const Vec2 up = direction(kTurn * (angle(ring) - 0.25f)), around = direction(kTurn * angle(column));
        const Vec3 normal(up.x * around.x, up.y, up.x * around.y);
        const Vec3 corner(quarter % 3 == 0 ? 1 : -1, ring < piece ? -1 : 1, quarter < 2 ? 1 : -1);
        return SolidVertex{corner * inner + normal * radius, normal, {}};
    });
    return mesh;
}

Mesh extrusion(std::span<const Vec2> outline, float depth, float round) {
    const Profile rim = shaded(anticlockwise(outline), true);
    const float half = depth / 2, shoulder = std::max(0.0f, half - round);
    const auto inset = [&](const ProfilePoint& point) { return point.position - point.mitre * round; };
    Mesh mesh;
    // The outer two rows are the inset rim with the face's normal, the inner two the full outline
    // with its own, so shading blends across the bevel.
    addSheet(mesh, 4, int(rim.size()) + 1, [&](int row, int column) {
        const ProfilePoint& point = rim[column % rim.size()];
        const float side = row < 2 ? -1 : 1;
        return row % 3 == 0 ? SolidVertex{{inset(point), side * half}, {0, 0, side}, {}}
                            : SolidVertex{{point.position, side * shoulder}, {point.normal, 0}, {}};
    });

    std::vector<Vec2> face;
    std::ranges::transform(rim, std::back_inserter(face), inset);
    // The two points of a crease share position and mitre, so their insets are equal and one is
    // dropped before clipping.
    face.erase(std::unique(face.begin(), face.end()), face.end());
    const std::vector<int> triangles = triangulated(face);
    for (const float side : {-1.0f, 1.0f}) {
        const int base = int(mesh.vertices.size());
        for (const Vec2 point : face)
            mesh.vertices.push_back({{point, side * half}, {0, 0, side}, {}});
        for (std::size_t i = 0; i < triangles.size(); i += 3)
            mesh.addTriangle(base + triangles[i], base + triangles[i + 1], base + triangles[i + 2]);
    }
    return mesh;
}

Mesh tube(std::span<const Vec4> path, int sides) {
    const int last = int(path.size()) - 1;
    // Runs from the previous point to the next; an end uses its one neighbour. The path must not
    // be empty.
    const auto heading = [&](int i) {
        return normalized(Vec3(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]));
    };
    // A start nearly parallel to the first heading would all but vanish when it is made
    // perpendicular below, hence the second choice.
    Vec3 across = std::abs(heading(0).x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    Mesh mesh;
    addSheet(mesh, last + 3, sides + 1, [&](int row, int column) {
        const int i = std::clamp(row - 1, 0, last);
        const Vec3 along = heading(i), centre(path[i]);
        // The first and last rows gather in a point 0.6 of the radius beyond the end, closing it
        // with a shallow cone.
        if (row != i + 1) {
            const Vec3 tip = row == 0 ? -along : along;
            return SolidVertex{centre + tip * path[i].w * 0.6f, tip, {}};
        }
        // This changes state shared between calls, so it relies on addSheet() going row by row
        // from the start of the path.
        across =
            normalized(across - along * glm::dot(across, along));  // Carried along, so that the hose does not twist.
        const Vec2 around = direction(kTurn * float(column) / float(sides));
        const Vec3 normal = across * around.x + glm::cross(along, across) * around.y;
        return SolidVertex{centre + normal * path[i].w, normal, {}};
    });
    return mesh;
}

}  // namespace engine::solids
