#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Blueprint;

/// Makes sub-trees in three passes: all nodes and components, then their fields (which may refer to any of them),
/// then their hooks. If a field is malformed, nothing is left in the scene.
class Builder {
public:
    /// Adds a sub-tree, asleep, under `parent`.
    Node& build(const Blueprint& blueprint, Node& parent);
    Node& copy(const Node& original, Node& parent);
    /// Sets the fields of all that was added.
    void fill();
    /// Lets it come to life.
    void wake();

private:
    Node& buildNode(const Blueprint& blueprint, Node& parent);
    Node& copyNode(const Node& original, Node& parent);

    std::vector<Ref<Node>> tops;
    std::vector<Callback> fillers;
    std::map<const Object*, Object*> copies;
};

}  // namespace engine
