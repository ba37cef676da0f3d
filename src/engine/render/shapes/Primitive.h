#pragma once

#include <optional>
#include <span>

#include "engine/render/shapes/Mesh.h"

namespace engine {

class Fields;

/// One piece of a shape as content writes it: exactly one kind of solid, where it lies, and how it is painted.
/// docs/content/models.md explains each field.
struct Primitive {
    void describe(Fields& fields);
    bool operator==(const Primitive&) const = default;

    /// What is wrong with it, or nothing.
    const char* fault() const;
    /// One painted copy, in its place, with that many segments to a circle.
    Mesh mesh(int segments) const;
    /// The transforms that `mirror` and `repeat` ask for; the first is the identity.
    std::vector<Mat4> copies() const;

    std::optional<float> sphere;
    std::optional<Vec2> capsule, cone, torus;
    std::optional<Vec3> box;
    std::vector<float> cylinder;
    std::vector<Vec2> lathe, extrude;
    std::vector<Vec4> tube;

    float round = 0;
    float depth = 0.2f;
    float arc = 360;
    int sides = 8;
    float rough = 0;
    bool flat = false;

    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};
    bool mirror = false;
    int repeat = 1;
    Vec3 step{0};
    Vec3 spin{0};

    Color color{1, 1, 1, 1};
    std::optional<Color> top;
    bool glow = false;
    std::optional<bool> detail;

private:
    Mesh solid(int segments) const;
    void paint(Mesh& mesh) const;
};

}  // namespace engine
