#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace engine {

/// Owns every node, finds them, and calls their components' steps.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    /// The name of the scene that is up, as its file spells it.
    const std::string& name() const { return sceneName; }
    /// The unnamed node whose children are the roots.
    Node& root() const { return *top; }

    Node& create(std::string nodeName) { return top->addChild(std::move(nodeName)); }
    /// A copy named after its source + "(Clone)", with the source's local pose, as the last child of `parent`.
    Node& instantiate(const Template& source, Node* parent = nullptr);
    Node& instantiate(const Node& source, Node* parent = nullptr);
    /// Makes the node a root that survives scene changes.
    void keepAcrossScenes(Node& node);

    /// The first active node with that name or path, starting at any depth; or null.
    Node* find(std::string_view path) const;
    Node* findByTag(std::string_view tag) const;
    /// The first component of that class on an active node; or null.
    template <class T>
    T* find() const {
        const Node* node = findActive([](const Node& candidate) { return candidate.get<T>() != nullptr; });
        return node ? node->get<T>() : nullptr;
    }
    int nodeCount() const;

    /// For timers and sequences that nobody else owns: they end with the scene,
    const Owner& sceneOwner() const { return untilSceneEnds; }
    /// or go on for good.
    const Owner& persistentOwner() const { return forGood; }

    /// Destroys all but the persistent roots and puts up the template's children. `adjust` runs before any hook.
    void replace(const Template& scene, const Callback& adjust = {});
    /// Destroys every node, persistent or not.
    void clear();

    void runPhysicsStep() { run(Component::kPhysics, &Component::onPhysicsStep); }
    void runFrame() { run(Component::kFrame, &Component::onFrame); }
    void runLateFrame() { run(Component::kLateFrame, &Component::onLateFrame); }
    /// Carries out the deferred destructions, and frees what was destroyed.
    void endFrame();

private:
    friend class Component;
    friend class Node;

    Node* findActive(const std::function<bool(const Node&)>& matches) const;
    void startWaiting();
    void run(Component::Step step, void (Component::*hook)());
    /// Keeps the memory until the frame ends: the code that destroyed it may still be inside it.
    void bury(std::unique_ptr<Object> object) { buried.push_back(std::move(object)); }

    std::unique_ptr<Node> top;
    std::string sceneName;
    Owner untilSceneEnds, forGood;
    std::vector<Ref<Component>> waitingToStart, doomedComponents;
    std::array<std::vector<Ref<Component>>, Component::kStepCount> stepping;  // in the order they started
    std::vector<Ref<Node>> doomedNodes;
    std::vector<std::unique_ptr<Object>> buried;
};

/// Short for `Scene::get().instantiate`.
template <class Source>
Node& instantiate(const Source& source, Node* parent = nullptr) {
    return Scene::get().instantiate(source, parent);
}

}  // namespace engine
