/*
 * Wraps a Bullet convex shape together with its world volume and an axis-aligned box. The box
 * gives a cheap first answer, and Bullet's exact test runs only where boxes meet. A hull must be
 * fitted before it is questioned; moveBy then shifts it without touching the node, until the next
 * fit. All hulls share one static tester whose two objects are reset for each pair, so questions
 * must not overlap across threads.
 */
#include "engine/physics/Hull.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

/// A collider scaled to nothing is a speck, which Bullet can still work with.
constexpr float kSmallestHalfSize = 0.01f;
// Keeps a very thin hull from cutting a long move into a huge number of strides.
constexpr float kShortestStride = 0.1f;
/// Below this share along the ground a contact normal counts as vertical.
constexpr float kLeastGroundShare = 0.1f;

btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform poseOf(const Volume& volume, Vec3 center) {
    const Quat& q = volume.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(center));
}

std::unique_ptr<btConvexShape> makeConvex(Volume::Kind kind, Vec3 halfSize) {
    const Vec3 half = glm::max(halfSize, kSmallestHalfSize);
    if (kind == Volume::Kind::Box)
        return std::make_unique<btBoxShape>(toBullet(half));
    // Bullet counts a capsule's height between the centres of its caps: a half size of (0.5, 1,
    // 0.5) becomes radius 0.5 and height 1.
    if (kind == Volume::Kind::Capsule && half.y > half.x)
        return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    return std::make_unique<btSphereShape>(half.x);
}

/// Bullet's exact pair tests. They keep nothing from one question to the next, so every run gives the same answers.
struct PairTester {
    static btDefaultCollisionConstructionInfo smallPools() {
        // One pair is tested at a time, so a handful of pool entries will do.
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = 4;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = 4;
        return pools;
    }

    // The order of these members matters, as each is built from those above it.
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btCollisionWorld world{&dispatcher, nullptr, &configuration};
    btCollisionObject first;
    btCollisionObject second;
};

PairTester& pairTester() {
    static PairTester tester;
    return tester;
}

struct DeepestPoint : btCollisionWorld::ContactResultCallback {
    explicit DeepestPoint(const btCollisionObject& moved) : moved(moved) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float depth = -point.getDistance();
        // Bullet reports overlap as a negative distance. Only a positive depth counts, so shapes
        // that barely touch yield nothing.
        if (depth > (deepest ? deepest->depth : 0)) {
            // Bullet's normal points from its second object towards its first, and it may swap the
            // two. Flipping the sign then keeps the normal pointing the way out for the moved
            // hull.
            const btVector3 n = a->getCollisionObject() == &moved ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            deepest = Hull::Penetration{{n.x(), n.y(), n.z()}, depth};
        }
        return 0;
    }

    const btCollisionObject& moved;
    std::optional<Hull::Penetration> deepest;
};

}  // namespace

// Defined here because the header only declares btConvexShape, and the unique_ptr needs the
// complete type to delete it.
Hull::Hull() = default;
Hull::~Hull() = default;

void Hull::fit(const Volume& newVolume) {
    // The shape is rebuilt only for a new kind or size; a new pose affects just the volume and the
    // box.
    const bool resized = !convex || newVolume.kind != volume.kind || newVolume.halfSize != volume.halfSize;
    if (!resized && newVolume.center == volume.center && newVolume.rotation == volume.rotation)
        return;
    volume = newVolume;
    if (resized)
        convex = makeConvex(volume.kind, volume.halfSize);

    const glm::mat3 axes = glm::mat3_cast(volume.rotation);
    const Vec3& half = volume.halfSize;
    // A box with half size (2, 1, 1), turned a quarter about y, reaches 1 along x and 2 along z.
    // The round shapes extend their core line by the radius in every direction.
    const Vec3 reach = volume.kind == Volume::Kind::Box
                           ? glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z
                           : glm::abs(axes[1]) * (half.y - half.x) + half.x;
    box = {volume.center - reach, volume.center + reach};
}

void Hull::moveBy(Vec3 offset) {
    volume.center += offset;
    box = {box.min + offset, box.max + offset};
}

int Hull::stridesFor(Vec3 move) const {
    // With a half width of 0.5 a stride is at most 0.25, so a move of 1 takes 5 strides of 0.2.
    // The result is at least 1, which lets callers divide by it.
    const float stride = std::max(std::min(volume.halfSize.x, volume.halfSize.z) / 2, kShortestStride);
    return 1 + static_cast<int>(glm::length(move) / stride);
}

bool Hull::overlaps(const Hull& other, Vec3 offset) const {
    return Bounds{box.min + offset, box.max + offset}.overlaps(other.box) && penetration(other, offset);
}

std::optional<Hull::Penetration> Hull::groundPenetration(const Hull& other) const {
    // This is the only place where height counts, since the test below levels the centres.
    if (!box.overlaps(other.box))
        return std::nullopt;
    // With both centres at one height the shortest way out is sideways, however low a wall is.
    const auto found = penetration(other, {0, other.volume.center.y - volume.center.y, 0});
    if (!found)
        return std::nullopt;

    Vec3 way = flat(found->normal);
    if (glm::length(way) < kLeastGroundShare)  // squat shapes, one deep inside the other
        way = flat(volume.center - other.volume.center);
    const float length = glm::length(way);
    // Hulls with the same centre on the ground have no direction to part in, so a fixed one avoids
    // dividing by zero.
    return Penetration{length > 0 ? way / length : kRight, found->depth};
}

std::optional<Hull::Penetration> Hull::penetration(const Hull& other, Vec3 offset) const {
    PairTester& tester = pairTester();
    // Measured from the other's centre, so that precision does not fall off far from the origin.
    tester.first.setCollisionShape(convex.get());
    tester.first.setWorldTransform(poseOf(volume, volume.center - other.volume.center + offset));
    tester.second.setCollisionShape(other.convex.get());
    tester.second.setWorldTransform(poseOf(other.volume, kZero));
    DeepestPoint result(tester.first);
    tester.world.contactPairTest(&tester.first, &tester.second, result);
    return result.deepest;
}

std::optional<float> Hull::rayDistance(Vec3 origin, Vec3 unitDirection, float maxDistance) const {
    const Vec3 ray = unitDirection * maxDistance;
    // The ray's own bounds rule out most misses before Bullet is asked.
    if (!Bounds{origin, origin}.swept(ray).overlaps(box) || contains(origin))
        return std::nullopt;

    const btTransform from(btQuaternion::getIdentity(), toBullet(origin));
    const btTransform to(btQuaternion::getIdentity(), toBullet(origin + ray));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &pairTester().first, convex.get(), poseOf(volume, volume.center), result);
    if (!result.hasHit())
        return std::nullopt;
    // The fraction is a share of the whole ray: 0.25 of a maximum of 20 is a distance of 5.
    return result.m_closestHitFraction * maxDistance;
}

bool Hull::contains(Vec3 point) const {
    // Undoing the rotation and dropping the signs leaves a single octant to check.
    const Vec3 local = glm::abs(glm::conjugate(volume.rotation) * (point - volume.center));
    if (volume.kind == Volume::Kind::Box)
        return glm::all(glm::lessThanEqual(local, volume.halfSize));
    // For a half size of (0.5, 1, 0.5) the core ends at 0.5, so a point 0.9 up the axis lies 0.4
    // beyond it and is inside. A sphere's core has no length.
    const float beyondCore = std::max(local.y - (volume.halfSize.y - volume.halfSize.x), 0.f);
    return glm::length(Vec3{local.x, beyondCore, local.z}) <= volume.halfSize.x;
}

}  // namespace engine
