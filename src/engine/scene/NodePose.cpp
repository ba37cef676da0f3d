/*
 * Keeps a node's pose in local terms and derives world matrices, drawn poses and tweens from it.
 * The setters write through `changePose`, which saves the pose from before a physics step and
 * marks cached matrices stale; `matrix` rebuilds them on demand. The tweens go through the same
 * path as they progress.
 */
#include "engine/scene/Node.h"

namespace engine {
namespace {

template <class Read, class Write>
Tween turnTo(const Node& node, Read read, Write write, Vec3 end, float seconds) {
    // The start is read when the tween calls this, not when it is made. From 350 to 10 degrees the
    // turn is 20, so halfway it writes 360.
    return Tween(node, seconds, [=]() -> Tween::Apply {
        const Vec3 start = read();
        const Vec3 turn{turnBetween(start.x, end.x), turnBetween(start.y, end.y), turnBetween(start.z, end.z)};
        return [=](float progress) { write(start + turn * progress); };
    });
}

}  // namespace

Mat4 Pose::matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

// Must be called before the write, as it saves the old pose. Moves from 0 to 1 to 2 within one
// physics step keep 0 in `beforeStep`, so drawing runs from 0 to 2. After a leap in that step
// nothing is saved.
Pose& Node::changePose() {
    const GameTime& time = GameTime::get();
    if (!time.inPhysicsStep()) {
        movedInStep = -1;
    } else if (movedInStep != time.step() && leaptInStep != time.step()) {
        movedInStep = time.step();
        beforeStep = local;
    }
    invalidateMatrix();
    return local;
}

void Node::skipInterpolation() {
    movedInStep = -1;
    leaptInStep = GameTime::get().step();
}

void Node::invalidateMatrix() {
    if (std::exchange(worldIsStale, true))
        return;  // then so is everything below
    for (Node& child : children())
        child.invalidateMatrix();
}

const Mat4& Node::matrix() const {
    // Asking the parent first makes the ancestors fresh too, so a fresh node does not hang under a
    // stale one; `invalidateMatrix` relies on this to stop early.
    if (std::exchange(worldIsStale, false))
        world = above ? above->matrix() * local.matrix() : local.matrix();
    return world;
}

Pose Node::drawPose() const {
    const GameTime& time = GameTime::get();
    if (movedInStep != time.step())
        return local;
    const float t = time.stepFraction();
    return {blend(beforeStep.position, local.position, t), blend(beforeStep.rotation, local.rotation, t),
            blend(beforeStep.scale, local.scale, t)};
}

Mat4 Node::drawMatrix() const {
    const std::int64_t step = GameTime::get().step();
    // One ancestor moved in this step is enough to rule out the cached matrix, which holds the
    // final poses.
    for (const Node* node = this; node; node = node->above)
        if (node->movedInStep == step)
            return above->drawMatrix() * drawPose().matrix();
    return matrix();
}

void Node::lookAt(Vec3 point) {
    if (const Vec3 direction = normalized(point - position()); direction != kZero)
        setRotation(lookRotation(direction));
}

// Undoes the poses from the outermost node inwards. With position 10, scale 2 and no rotation, 14
// becomes 2.
Vec3 Node::toLocal(Vec3 worldPoint) const {
    const Vec3 inParent = above ? above->toLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(local.rotation) * (inParent - local.position);
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = local.scale[axis] == 0 ? 0 : point[axis] / local.scale[axis];
    return point;
}

Tween Node::moveTo(Vec3 end, float seconds) {
    return tweenValue(
        *this, [this] { return position(); }, [this](Vec3 v) { setPosition(v); }, end, seconds);
}

Tween Node::moveLocalTo(Vec3 end, float seconds) {
    return tweenValue(
        *this, [this] { return local.position; }, [this](Vec3 v) { setLocalPosition(v); }, end, seconds);
}

Tween Node::moveLocalAxisTo(int axis, float end, float seconds) {
    // Writes a single axis, so tweens on x and y can run side by side.
    return tweenValue(
        *this, [this, axis] { return local.position[axis]; },
        [this, axis](float v) { changePose().position[axis] = v; }, end, seconds);
}

Tween Node::scaleTo(Vec3 end, float seconds) {
    return tweenValue(
        *this, [this] { return local.scale; }, [this](Vec3 v) { setLocalScale(v); }, end, seconds);
}

Tween Node::rotateTo(Vec3 endEuler, float seconds) {
    return turnTo(
        *this, [this] { return euler(); }, [this](Vec3 v) { setEuler(v); }, endEuler, seconds);
}

Tween Node::rotateLocalTo(Vec3 endEuler, float seconds) {
    return turnTo(
        *this, [this] { return localEuler(); }, [this](Vec3 v) { setLocalEuler(v); }, endEuler, seconds);
}

Tween Node::punch(Vec3 offset, float seconds, int swings) {
    const auto begin = [=, this]() -> Tween::Apply {
        return [=, this, rest = local.position](float t) {
            // With 5 swings, t = 0.1 gives 0.9 of `offset`; the factor 1 - t brings the node back
            // to `rest` at the end.
            setLocalPosition(rest + offset * std::sin(t * float(swings) * glm::pi<float>()) * (1 - t));
        };
    };
    return Tween(*this, seconds, begin).ease(Ease::Linear);
}

}  // namespace engine
