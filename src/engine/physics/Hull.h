#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Volume.h"

class btConvexShape;

namespace engine {

/// A shape that answers geometric questions. This is the only class that talks to Bullet.
class Hull {
public:
    /// How to part two hulls: move the first by `depth` along `normal`.
    struct Penetration {
        Vec3 normal;
        float depth;
    };

    Hull();
    ~Hull();

    void fit(const Volume& newVolume);
    void moveBy(Vec3 offset);

    const Bounds& bounds() const { return box; }
    /// Into how many strides to cut a move so that the hull meets even the thinnest wall, and from the near side.
    int stridesFor(Vec3 move) const;

    /// Whether this hull, shifted by `offset`, shares any space with the other.
    bool overlaps(const Hull& other, Vec3 offset = kZero) const;
    /// The way out of the other hull along the ground; hulls at different heights pass each other.
    std::optional<Penetration> groundPenetration(const Hull& other) const;
    /// The distance at which a ray enters the hull. A ray that starts inside never does.
    std::optional<float> rayDistance(Vec3 origin, Vec3 unitDirection, float maxDistance) const;

private:
    std::optional<Penetration> penetration(const Hull& other, Vec3 offset) const;
    bool contains(Vec3 point) const;

    Volume volume;
    Bounds box;
    std::unique_ptr<btConvexShape> convex;
};

}  // namespace engine
