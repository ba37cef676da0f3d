/*
 * Builds a template or scene as live nodes for the checker's rules, removes it again, and turns a
 * component's fields into JSON. For each file below a folder, inspectAll makes a temporary
 * Specimen, hands it to the callback and destroys it before the next file is built.
 */
#include "checker/Specimen.h"

#include "engine/content/ContentError.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace checker {

Specimen::Specimen(const std::string& path) : source(path) {
    const Template* written = Resources::get().tryLoad<Template>(path);
    if (!written)
        throw std::runtime_error(fmt::format("there is no {}{}", path, Template::kExtension));

    // A scene's references start at the real roots, so that is where its nodes have to be while they are filled in.
    const bool isScene = path.starts_with("Scenes/");
    std::vector<Node*> roots;
    Builder builder;
    // A scene's written root only holds the real roots as its children; any other template is a
    // single root, wrapped as a span of one so that both take the same loop.
    for (const Blueprint& root : isScene ? written->root().children : std::span(&written->root(), 1))
        roots.push_back(&builder.build(root, Scene::get().root()));
    // Runs once every root is built, so that a reference from one root can reach a node in
    // another.
    builder.fill();
    if (!isScene) {
        top = roots.front();
        return;
    }
    // Gathers the scene's roots under one hidden node, so that root() and the destructor deal with
    // a single node in both cases.
    top = Scene::get().create(written->rootName());
    top->hide();
    for (Node* root : roots)
        root->setParent(top.get(), Keep::Local);
}

Specimen::~Specimen() {
    top->destroyNow();
    Scene::get().endFrame();
}

std::string Specimen::placeOf(const Node& node) const {
    return fmt::format("{}{}: {}", source, Template::kExtension, node.path());
}

Json fieldsOf(Component& component) {
    struct Writer : JsonWriter {
        void reference(Object*&, Object* (*)(Node&)) override { null(); }
    } writer;
    writer.beginRecord();
    component.describe(writer);
    writer.endRecord();
    return parseJson(writer.take(), component.node().path());
}

bool inspectAll(FaultReport& report, std::string_view folder, const std::function<void(const Specimen&)>& inspect) {
    bool allInspected = true;
    // `&=` does not short-circuit as `&&` would, so the remaining files are still inspected after
    // one has failed.
    for (const std::string& path : Resources::get().list(folder, Template::kExtension))
        allInspected &= report.attempt(path + Template::kExtension, [&] { inspect(Specimen(path)); });
    return allInspected;
}

}  // namespace checker
