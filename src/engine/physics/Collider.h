#pragma once

#include "engine/physics/Hull.h"
#include "engine/scene/Component.h"

namespace engine {

class Body;

/// Gives a node a volume that scales and turns with it. A solid collider on a node without a Body is a wall.
/// Every setting may change at any moment, also inside a contact hook, and counts from the next query or step.
class Collider : public Component {
public:
    void describe(Fields& fields) override;

    /// A trigger blocks nothing and is blocked by no creature; it only reports what overlaps it.
    bool isTrigger() const { return trigger; }
    void setTrigger(bool flag) { trigger = flag; }

    /// The middle of the volume in the node's own space.
    Vec3 center() const { return localCenter; }
    void setCenter(Vec3 value) { localCenter = value; }

    Volume worldVolume() const;
    /// The distance at which a ray enters the volume as it stands now; a ray that starts inside never does. Cheaper
    /// than asking `Physics` of every collider, for a caller that knows which ones matter.
    std::optional<float> rayDistance(Vec3 origin, Vec3 direction, float maxDistance);

private:
    friend class Body;
    friend class Physics;

    void onEnable() override;
    void onDisable() override;

    virtual Volume::Kind kind() const = 0;
    /// Half the extent in the world, on a node of this (never negative) scale.
    virtual Vec3 halfSize(Vec3 scale) const = 0;

    bool trigger = false;
    Vec3 localCenter{0};
    Hull hull;
    Body* body = nullptr;  ///< Set and cleared by the enabled Body of the same node.
};

class BoxCollider : public Collider {
public:
    void describe(Fields& fields) override;

    Vec3 size() const { return localSize; }
    void setSize(Vec3 value) { localSize = value; }

private:
    Volume::Kind kind() const override { return Volume::Kind::Box; }
    Vec3 halfSize(Vec3 scale) const override;

    Vec3 localSize{1};
};

/// Stays round under an uneven scale, of which the largest axis counts.
class SphereCollider : public Collider {
public:
    void describe(Fields& fields) override;

    float radius() const { return localRadius; }
    void setRadius(float value) { localRadius = value; }

private:
    Volume::Kind kind() const override { return Volume::Kind::Sphere; }
    Vec3 halfSize(Vec3 scale) const override;

    float localRadius = 0.5f;
};

/// Stands along the node's y axis. Its height includes both caps; one that is wider than high is a sphere.
class CapsuleCollider : public Collider {
public:
    void describe(Fields& fields) override;

    float radius() const { return localRadius; }
    void setRadius(float value) { localRadius = value; }
    float height() const { return localHeight; }
    void setHeight(float value) { localHeight = value; }

private:
    Volume::Kind kind() const override { return Volume::Kind::Capsule; }
    Vec3 halfSize(Vec3 scale) const override;

    float localRadius = 0.5f;
    float localHeight = 2;
};

}  // namespace engine
