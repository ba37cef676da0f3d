/*
 * Builds, searches, steps and destroys the tree of nodes under `top`. New nodes go through a
 * `Builder` in a fixed order, build or copy, then fill, then wake, so hooks run on finished nodes.
 * Components waiting to start are started at the head of the next step and then stay in the step
 * lists. Deferred destruction happens in `endFrame`, which also frees the memory of what was
 * destroyed.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Blueprint.h"
#include "engine/scene/Builder.h"
#include "engine/scene/SettingUp.h"

namespace engine {
namespace {

Node* search(const Node& parent, const std::function<bool(const Node&)>& matches) {
    // All direct children are tested before any subtree is entered, yet this is not a full
    // breadth-first search: with A/B/X and C/X, the X under A is found first, though it lies
    // deeper. An inactive node hides its whole subtree.
    for (Node& child : parent.children())
        if (child.activeInScene() && matches(child))
            return &child;
    for (Node& child : parent.children())
        if (Node* found = child.activeInScene() ? search(child, matches) : nullptr)
            return found;
    return nullptr;
}

bool pathEndsWith(const Node* node, std::string_view path) {
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the name. "Level/Door" needs a
    // node Door whose parent matches "Level".
    const size_t slash = path.rfind('/');
    if (!node || node->name != path.substr(slash + 1))
        return false;
    return slash == path.npos || pathEndsWith(node->parent(), path.substr(0, slash));
}

Node& finishCopy(Builder& builder, Node& copy) {
    builder.fill();
    copy.name += "(Clone)";
    builder.wake();
    return copy;
}

}  // namespace

Scene::Scene() : top(new Node) {
    top->live = true;
}

Scene::~Scene() = default;

Node& Scene::instantiate(const Template& source, Node* parent) {
    Builder builder;
    return finishCopy(builder, builder.build(source.root(), parent ? *parent : *top));
}

Node& Scene::instantiate(const Node& source, Node* parent) {
    if (parent && parent->isWithin(source))
        throw std::logic_error(fmt::format("cannot copy {} into itself", source.path()));
    Builder builder;
    return finishCopy(builder, builder.copy(source, parent ? *parent : *top));
}

void Scene::keepAcrossScenes(Node& node) {
    // `replace` checks the flag on roots only, so deeper down the node would be destroyed along
    // with its root.
    if (node.parent())
        node.setParent(nullptr);
    node.persistent = true;
}

Node* Scene::find(std::string_view path) const {
    return findActive([path](const Node& node) { return pathEndsWith(&node, path); });
}

Node* Scene::findByTag(std::string_view tag) const {
    return findActive([tag](const Node& node) { return node.tag == tag; });
}

Node* Scene::findActive(const std::function<bool(const Node&)>& matches) const {
    return search(*top, matches);
}

int Scene::nodeCount() const {
    // Starts at -1 to leave out `top` itself.
    int count = -1;
    top->visit([&](Node&) { ++count; });
    return count;
}

void Scene::replace(const Template& scene, const Callback& adjust) {
    for (const Ref<Node>& root : top->childList())
        if (root && !root->persistent)
            root->destroyNow();
    untilSceneEnds.cancelWork();
    GameTime::get().setScale(1);

    // Set before any hook runs, because `settingUp` puts this name into its error messages.
    sceneName = scene.rootName();
    // One builder serves all the roots, so filling starts when the whole scene exists.
    Builder builder;
    for (const Blueprint& root : scene.root().children)
        builder.build(root, *top);
    builder.fill();
    if (adjust)
        adjust();
    builder.wake();
}

void Scene::clear() {
    while (top->childCount() > 0)
        top->child(top->childCount() - 1).destroyNow();
    untilSceneEnds.cancelWork();
    forGood.cancelWork();
    endFrame();
}

// By index, here and below: a hook may add to the list that is being walked.
void Scene::startWaiting() {
    for (size_t i = 0; i < waitingToStart.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = waitingToStart[i].get();
        // A component that is not running drops out with `started` still false, so it can be
        // queued again; one queued twice starts once.
        if (!component || !component->running || std::exchange(component->started, true))
            continue;
        for (auto& list : stepping)
            list.emplace_back(component);
        settingUp([component] { return component->label() + " in its first frame"; },
                  [component] { component->onStart(); });
    }
    waitingToStart.clear();
}

void Scene::run(Component::Step step, void (Component::*hook)()) {
    startWaiting();
    auto& list = stepping[step];
    for (size_t i = 0; i < list.size(); ++i)  // NOLINT(modernize-loop-convert)
        if (Component* component = list[i].get(); component && component->running)
            guarded([=] { (component->*hook)(); });
    // Erased only after the walk, which goes by index. Components that are merely not running keep
    // their place.
    std::erase_if(list, [step](const Ref<Component>& component) { return !component || component->ignores[step]; });
}

void Scene::endFrame() {
    // Destroying may doom more, so this repeats until both lists stay empty. Each list is swapped
    // out first, which lets new entries arrive during the walk.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            if (component)
                component->node().remove(*component);
        for (const Ref<Node>& node : std::exchange(doomedNodes, {}))
            if (node)
                node->destroyNow();
    }
    buried.clear();
}

}  // namespace engine
