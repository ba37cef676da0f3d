#pragma once

#include <ranges>

#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"

namespace engine {

struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;

    Mat4 matrix() const;
};

/// What stays the same when a node gets a new parent.
enum class Keep { World, Local };

/// A thing in the scene: a name, a pose, children and components. The scene owns it; hold it by `Ref`.
class Node final : public Object {
public:
    ~Node() override;

    std::string name;
    std::string tag;
    int layer = 0;  ///< 0..31; cameras choose by it

    // Being shown

    /// Fires the components' hooks at once, down the whole sub-tree.
    void setActive(bool value);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    /// Its own flag.
    bool active() const { return activeFlag; }
    /// Active along with all its ancestors.
    bool activeInScene() const { return live; }

    /// At the end of the frame.
    void destroy();
    void destroyNow();
    /// Detaches the children at once, and destroys them at the end of the frame.
    void destroyChildren();

    // The tree

    /// Null for a root of the scene.
    Node* parent() const { return above && above->above ? above : nullptr; }
    /// Becomes the last child of `parent`, or a root if that is null.
    void setParent(Node* parent, Keep keep = Keep::World);
    bool isWithin(const Node& ancestor) const;

    /// A view of `Node&`, inactive ones included. Use `childList` if the loop changes the children.
    auto children() const {
        return std::views::transform(below, [](const std::unique_ptr<Node>& child) -> Node& { return *child; });
    }
    std::vector<Ref<Node>> childList() const;
    int childCount() const { return int(below.size()); }
    Node& child(int index) const;
    Node& addChild(std::string childName);

    int siblingIndex() const;
    /// Clamped.
    void setSiblingIndex(int index);
    void makeFirst() { setSiblingIndex(0); }
    void makeLast() { setSiblingIndex(above->childCount()); }

    /// The descendant at "Child/Grandchild", active or not, or null. "." and ".." work as in file paths.
    Node* find(std::string_view childPath) const;
    /// Like `find`, for a child that has to be there: a miss throws.
    Node& at(std::string_view childPath) const;
    /// The names from its root down to it.
    std::string path() const;

    // Components

    /// Its hooks run at once if the node is active.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(add(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& add(std::unique_ptr<Component> component);
    /// By class name; null if there is no such class.
    Component* add(std::string_view typeName);

    /// The first component that is a `T`, or null.
    template <class T>
    T* get() const {
        for (const auto& component : parts)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    /// Like `get`, for a component that has to be there: a miss throws.
    template <class T>
    T& require() const {
        if (T* match = get<T>())
            return *match;
        throwMissing(typeid(T));
    }
    template <class T>
    T& getOrAdd() {
        T* match = get<T>();
        return match ? *match : add<T>();
    }
    /// The component of a descendant that has to be there: `at<Text>("Title/Label")`.
    template <class T>
    T& at(std::string_view childPath) const {
        return at(childPath).require<T>();
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* getAbove() const {
        T* match = get<T>();
        return match || !above ? match : above->getAbove<T>();
    }
    /// On this node and all its descendants, active or not, parents first.
    template <class T>
    std::vector<T*> getAllBelow() {
        std::vector<T*> matches;
        visit([&](Node& node) {
            for (const auto& component : node.parts)
                if (T* match = dynamic_cast<T*>(component.get()))
                    matches.push_back(match);
        });
        return matches;
    }
    /// A view of `Component&`.
    auto components() const {
        return std::views::transform(parts, [](const std::unique_ptr<Component>& part) -> Component& { return *part; });
    }
    /// Calls `visitor` with this node and all its descendants, parents first. It must not change the tree.
    void visit(const std::function<void(Node&)>& visitor);

    // Pose

    const Pose& localPose() const { return local; }
    void setLocalPose(const Pose& value) { changePose() = value; }
    Vec3 localPosition() const { return local.position; }
    void setLocalPosition(Vec3 value) { changePose().position = value; }
    Quat localRotation() const { return local.rotation; }
    void setLocalRotation(Quat value) { changePose().rotation = value; }
    Vec3 localEuler() const { return toEuler(local.rotation); }
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    Vec3 localScale() const { return local.scale; }
    void setLocalScale(Vec3 value) { changePose().scale = value; }
    void setLocalScale(float value) { setLocalScale(Vec3(value)); }

    Vec3 position() const { return matrix()[3]; }
    void setPosition(Vec3 value) { setLocalPosition(above->toLocal(value)); }
    Quat rotation() const { return above ? above->rotation() * local.rotation : local.rotation; }
    void setRotation(Quat value) { setLocalRotation(glm::conjugate(above->rotation()) * value); }
    Vec3 euler() const { return toEuler(rotation()); }
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    /// The product of its own and its ancestors' scales.
    Vec3 scale() const { return above ? above->scale() * local.scale : local.scale; }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    /// Instant, and also pitches. Looking at its own position does nothing.
    void lookAt(Vec3 point);

    Vec3 toWorld(Vec3 localPoint) const { return matrix() * Vec4(localPoint, 1); }
    /// Divides by the scale; a zero scale gives 0 on its axis.
    Vec3 toLocal(Vec3 worldPoint) const;
    /// Local to world.
    const Mat4& matrix() const;
    /// Local to world as it is drawn: what moves in physics steps is shown between its last two.
    Mat4 drawMatrix() const;
    /// The local pose as it is drawn.
    Pose drawPose() const;
    /// The move just made is a leap: it is not drawn as a glide.
    void skipInterpolation();

    /// Its rectangle, made on first use.
    Rect& rect() const;
    bool hasRect() const { return rectangle != nullptr; }

    // Tweens; they end with the node

    Tween moveTo(Vec3 end, float seconds);
    Tween moveLocalTo(Vec3 end, float seconds);
    Tween moveLocalXTo(float end, float seconds) { return moveLocalAxisTo(0, end, seconds); }
    Tween moveLocalYTo(float end, float seconds) { return moveLocalAxisTo(1, end, seconds); }
    Tween scaleTo(Vec3 end, float seconds);
    Tween scaleTo(float end, float seconds) { return scaleTo(Vec3(end), seconds); }
    /// Each angle turns the short way round.
    Tween rotateTo(Vec3 endEuler, float seconds);
    Tween rotateLocalTo(Vec3 endEuler, float seconds);
    /// Swings by `offset` around its local position, dying away.
    Tween punch(Vec3 offset, float seconds, int swings = 5);
    void killTweens() { cancelWork(); }

private:
    friend class Rect;
    friend class Scene;
    friend class Builder;

    Node() = default;
    Node& adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    Component& attach(std::unique_ptr<Component> component);
    void remove(Component& component);
    void refreshActivity();
    void propagateActivity(std::vector<Component*>& affected);
    [[noreturn]] void throwMissing(const std::type_info& component) const;

    Pose& changePose();
    void invalidateMatrix();
    Tween moveLocalAxisTo(int axis, float end, float seconds);

    Node* above = nullptr;  // roots hang under the scene's own node, which has none
    std::vector<std::unique_ptr<Node>> below;
    std::vector<std::unique_ptr<Component>> parts;
    mutable std::unique_ptr<Rect> rectangle;
    bool activeFlag = true, live = false, persistent = false, ending = false;

    Pose local;
    mutable Mat4 world{1};
    mutable bool worldIsStale = true;
    Pose beforeStep;
    std::int64_t movedInStep = -1, leaptInStep = -1;
};

/// In a template a reference is the path from the component's own node; from a scene's roots if it starts with "/".
template <class T>
void transfer(Fields& fields, Ref<T>& ref) {
    Object* target = ref.get();
    fields.reference(target, [](Node& node) -> Object* {
        if constexpr (std::same_as<T, Node>)
            return &node;
        else
            return node.get<T>();
    });
    ref = dynamic_cast<T*>(target);
}

}  // namespace engine
