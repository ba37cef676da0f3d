// Every template and scene can be built, which follows all its references, and its bodies are put together rightly.

#include "checker/Specimen.h"
#include "checker/Topics.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace checker {
namespace {

// Builds each template and scene and checks how bodies and colliders share its nodes.
// checkTemplates lets inspectAll go through both folders and passes what it builds to checkBodies,
// which looks first from the bodies to their colliders and then from the colliders up to the
// bodies above them.
void checkBodies(Report& report, const Specimen& specimen) {
    for (const Body* body : specimen.root().getAllBelow<Body>()) {
        const Node& node = body->node();
        report.require(node.get<Collider>(), specimen.placeOf(node), "a body needs a collider on its own node");
        report.require(node.get<Body>() == body, specimen.placeOf(node), "a CharacterMover takes the place of a Body");
    }
    for (const Collider* collider : specimen.root().getAllBelow<Collider>()) {
        const Node& node = collider->node();
        // A solid collider passes if its own node has a Body, or if no node above has one. A
        // trigger passes anywhere.
        report.require(collider->isTrigger() || node.get<Body>() || !node.getAbove<Body>(), specimen.placeOf(node),
                       "a solid collider below a body is a wall that the body carries about; make it a trigger");
    }
}

}  // namespace

void checkTemplates(Report& report) {
    for (const char* folder : {"Prefabs", "Scenes"})
        inspectAll(report, folder, [&](const Specimen& specimen) { checkBodies(report, specimen); });
}

}  // namespace checker
