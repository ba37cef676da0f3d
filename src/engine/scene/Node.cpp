/*
 * Keeps the scene's tree: ownership, activity, lookup by path and the life of components. A parent
 * owns its children through `below`, and `above` points back. `adopt` leaves activity alone, so
 * `setParent` and `addChild` follow it with `refreshActivity`, which settles the `live` flags and
 * then lets the components react. `destroyNow` runs the closing hooks, expires the sub-tree and
 * hands it to the scene.
 */
#include "engine/scene/Node.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"

namespace engine {

Node::~Node() = default;

void Node::setActive(bool value) {
    if (std::exchange(activeFlag, value) != value)
        refreshActivity();
}

// All flags settle before any hook runs, so a hook sees a consistent tree and is free to change it.
void Node::refreshActivity() {
    std::vector<Component*> affected;
    propagateActivity(affected);
    for (Component* component : affected)
        component->refresh();
}

// If a node's `live` flag stays the same, nothing below it can change, so the walk stops there.
// Children come before the node's own components, which is why `onCreate` finds them created.
void Node::propagateActivity(std::vector<Component*>& affected) {
    const bool wanted = activeFlag && !ending && above && above->live;
    if (std::exchange(live, wanted) == wanted)
        return;
    skipInterpolation();
    for (Node& child : children())
        child.propagateActivity(affected);
    for (Component& component : components())
        affected.push_back(&component);
}

void Node::destroy() {
    Scene::get().doomedNodes.emplace_back(this);
}

void Node::destroyNow() {
    if (!alive() || std::exchange(ending, true))
        return;
    // With `ending` set this puts the sub-tree to sleep, so `onDisable` comes before `onDestroy`.
    // Nothing expires until those hooks are through.
    refreshActivity();
    for (Component* component : getAllBelow<Component>())
        component->shutDown();
    visit([](Node& node) {
        node.expire();
        for (Component& component : node.components())
            component.expire();
    });
    Scene::get().bury(detach());
}

void Node::destroyChildren() {
    for (const Ref<Node>& child : childList()) {
        if (!child)
            continue;
        // Without this the child could be live under the scene's own node until the frame ends.
        // The hooks it fires may destroy siblings, hence the null check above.
        child->hide();
        child->setParent(nullptr, Keep::Local);
        child->destroy();
    }
}

void Node::setParent(Node* parent, Keep keep) {
    Node& target = parent ? *parent : Scene::get().root();
    if (!alive() || !target.alive())
        throw std::logic_error(fmt::format("cannot put {} under {}: one is destroyed", name, target.name));
    if (target.isWithin(*this))
        throw std::logic_error(fmt::format("cannot put {} under itself", path()));

    const Pose before{position(), rotation(), scale()};
    target.adopt(detach());
    if (keep == Keep::World) {
        setPosition(before.position);
        setRotation(before.rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. If an axis of the
        // parent's scale is zero, the local scale stays as it was.
        if (const Vec3 outer = target.scale(); outer.x != 0 && outer.y != 0 && outer.z != 0)
            setLocalScale(before.scale / outer);
    }
    if (rectangle)
        rectangle->reanchor(keep == Keep::Local);
    // Comes after the pose setters, which may have marked the node as moving in this physics step.
    skipInterpolation();
    refreshActivity();
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (above && above->isWithin(ancestor));
}

Node& Node::adopt(std::unique_ptr<Node> child) {
    child->above = this;
    child->invalidateMatrix();
    return *below.emplace_back(std::move(child));
}

// `above` keeps pointing at the old parent, which `setSiblingIndex` uses afterwards.
std::unique_ptr<Node> Node::detach() {
    const auto place = above->below.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    above->below.erase(place);
    return self;
}

std::vector<Ref<Node>> Node::childList() const {
    const auto view = children();
    return {view.begin(), view.end()};
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range(fmt::format("{} has no child number {}", path(), index));
    return *below[size_t(index)];
}

Node& Node::addChild(std::string childName) {
    Node& child = adopt(std::unique_ptr<Node>(new Node));
    child.name = std::move(childName);
    child.layer = layer;
    child.refreshActivity();
    return child;
}

int Node::siblingIndex() const {
    return int(std::ranges::find(above->below, this, &std::unique_ptr<Node>::get) - above->below.begin());
}

void Node::setSiblingIndex(int index) {
    if (!alive())
        return;
    std::unique_ptr<Node> self = detach();
    // The node is already out: of three children two remain, so the 3 that `makeLast` passes is
    // clamped to 2, the end.
    above->below.insert(above->below.begin() + std::clamp(index, 0, above->childCount()), std::move(self));
}

// Siblings may share a name: if the first "A" has no "B", "A/B" goes on to the next "A". From a
// root, ".." gives the scene's own node.
Node* Node::find(std::string_view childPath) const {
    const size_t slash = childPath.find('/');
    const std::string_view first = childPath.substr(0, slash);
    const auto descend = [&](Node* next) {
        return !next || slash == childPath.npos ? next : next->find(childPath.substr(slash + 1));
    };
    if (first == "." || first == "..")
        return descend(first == "." ? const_cast<Node*>(this) : above);
    for (Node& child : children())
        if (Node* found = child.name == first ? descend(&child) : nullptr)
            return found;
    return nullptr;
}

Node& Node::at(std::string_view childPath) const {
    if (Node* found = find(childPath))
        return *found;
    throw std::out_of_range(fmt::format("{} has no child \"{}\"", path(), childPath));
}

std::string Node::path() const {
    // A destroyed node gives just its name and does not follow `above`.
    return parent() && alive() ? parent()->path() + '/' + name : name;
}

void Node::visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    for (Node& child : children())
        child.visit(visitor);
}

Component& Node::add(std::unique_ptr<Component> component) {
    Component& added = attach(std::move(component));
    added.refresh();
    return added;
}

Component* Node::add(std::string_view typeName) {
    const ComponentType* type = ComponentTypes::get().find(typeName);
    return type ? &add(type->make()) : nullptr;
}

// Runs no hook, so that `Builder` can set the fields first.
Component& Node::attach(std::unique_ptr<Component> component) {
    component->host = this;
    return *parts.emplace_back(std::move(component));
}

void Node::remove(Component& component) {
    component.shutDown();
    component.expire();
    // Looked up after `shutDown`, since its hooks may add components and move the entries.
    const auto place = std::ranges::find(parts, &component, &std::unique_ptr<Component>::get);
    Scene::get().bury(std::move(*place));
    parts.erase(place);
}

void Node::throwMissing(const std::type_info& component) const {
    throw std::out_of_range(fmt::format("{} has no {}", path(), typeName(component)));
}

Rect& Node::rect() const {
    if (!rectangle)
        rectangle = std::make_unique<Rect>(const_cast<Node&>(*this));
    return *rectangle;
}

}  // namespace engine
