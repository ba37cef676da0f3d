/*
 * Grows sub-trees while keeping construction, field loading and hooks apart. `build` and `copy`
 * put sleeping nodes under a parent, record each top and queue a filler per component. `fill` runs
 * those once references can find their targets, and `wake` settles activity and fires the hooks.
 * The calls must come in that order, and the blueprints or originals must live until `fill` is
 * done, since the fillers hold references to them.
 */
#include "engine/scene/Builder.h"

#include "engine/scene/Blueprint.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Saves or loads, depending on `fields`. On a component not yet created `setEnabled` just stores
// the flag, so loading fires no hook.
void transferComponent(Fields& fields, Component& component) {
    bool enabled = component.enabled();
    fields.beginRecord();
    fields("enabled", enabled);
    component.describe(fields);
    fields.endRecord();
    if (fields.reading())
        component.setEnabled(enabled);
}

/// Reads references as paths from a node.
class TemplateReader : public JsonReader {
public:
    TemplateReader(const Json& fields, std::string place, Node& node)
        : JsonReader(fields, std::move(place)), node(node) {}

    void reference(Object*& target, Object* (*pick)(Node&)) override {
        std::string path;
        value(path);
        Node* found = path.starts_with('/') ? Scene::get().root().find(path.substr(1)) : node.find(path);
        // An empty path means null and is no fault. A node from which `pick` gets nothing does
        // fail, with its own message.
        target = found && !path.empty() ? pick(*found) : nullptr;
        if (!target && !path.empty())
            fail(fmt::format(fmt::runtime(found ? "\"{}\" lacks the component wanted" : "there is no node \"{}\""),
                             path));
    }

private:
    Node& node;
};

// A copy goes through the fields' text; references travel beside it, in the order they are met.

struct CopyWriter : JsonWriter {
    void reference(Object*& target, Object* (*)(Node&)) override {
        targets.push_back(target);
        null();
    }
    std::vector<Object*> targets;
};

struct CopyReader : JsonReader {
    using JsonReader::JsonReader;
    // Relies on `describe` meeting the references in the same order when reading as when writing.
    void reference(Object*& target, Object* (*)(Node&)) override { target = targets.at(next++); }
    std::vector<Object*> targets;
    size_t next = 0;
};

// A reference into the copied sub-tree is turned to the matching copy; one that leads outside
// keeps its target. If A refers to its child B and to a distant C, the copy of A refers to the
// copy of B and to the same C.
void copyFields(Component& original, Component& copy, const std::map<const Object*, Object*>& copies) {
    CopyWriter writer;
    transferComponent(writer, original);
    CopyReader reader(std::string_view(writer.take()), original.node().path(), JsonReader::Unknown::Ignore);
    for (Object* target : writer.targets)
        reader.targets.push_back(copies.contains(target) ? copies.at(target) : target);
    transferComponent(reader, copy);
}

}  // namespace

Node& Builder::build(const Blueprint& blueprint, Node& parent) {
    return *tops.emplace_back(buildNode(blueprint, parent));
}

Node& Builder::copy(const Node& original, Node& parent) {
    return *tops.emplace_back(copyNode(original, parent));
}

Node& Builder::buildNode(const Blueprint& blueprint, Node& parent) {
    Node& node = parent.adopt(std::unique_ptr<Node>(new Node));
    node.name = blueprint.name;
    node.tag = blueprint.tag;
    node.layer = blueprint.layer.value_or(parent.layer);
    node.activeFlag = blueprint.active;
    node.local = blueprint.pose;
    if (blueprint.rect)
        blueprint.rect->applyTo(node.rect());

    for (const Blueprint::Part& part : blueprint.parts) {
        // `attach` runs as the capture is made, while the body waits for `fill`; so a path may
        // name a component further down the blueprint.
        fillers.emplace_back([&blueprint, &part, &component = node.attach(part.type->make())] {
            TemplateReader reader(part.fields, blueprint.place + " > " + part.type->name, component.node());
            transferComponent(reader, component);
        });
    }
    for (const Blueprint& child : blueprint.children)
        buildNode(child, node);
    return node;
}

Node& Builder::copyNode(const Node& original, Node& parent) {
    const std::vector<Ref<Node>> children = original.childList();  // before the copy may join them
    Node& node = parent.adopt(std::unique_ptr<Node>(new Node));
    copies[&original] = &node;
    node.name = original.name;
    node.tag = original.tag;
    node.layer = original.layer;
    node.activeFlag = original.activeFlag;
    node.local = original.local;
    if (original.hasRect()) {
        const Rect& rect = original.rect();
        RectLayout{{rect.anchorMin(), rect.anchorMax()}, rect.pivot(), rect.anchoredPosition(), rect.sizeDelta()}
            .applyTo(node.rect());
    }

    for (Component& component : original.components()) {
        // A class that is not registered is left out of the copy, and references to it keep
        // pointing at the original.
        const ComponentType* type = ComponentTypes::get().find(typeid(component));
        if (!type)
            continue;
        Component& copy = node.attach(type->make());
        copies[&component] = &copy;
        fillers.emplace_back([this, &component, &copy] { copyFields(component, copy, copies); });
    }
    for (const Ref<Node>& child : children)
        copyNode(*child, node);
    return node;
}

void Builder::fill() {
    try {
        for (const Callback& filler : fillers)
            filler();
    } catch (...) {
        // Nothing has woken yet, so this removes the nodes without running their hooks.
        for (const Ref<Node>& top : tops)
            top->destroyNow();
        throw;
    }
}

// Every top is live before any hook runs, so that the first root of a scene can find the last.
void Builder::wake() {
    // A top under an inactive parent adds nothing here; its hooks wait until that parent is shown.
    std::vector<Component*> affected;
    for (const Ref<Node>& top : tops)
        top->propagateActivity(affected);
    for (Component* component : affected)
        component->refresh();
}

}  // namespace engine
