/*
 * Ties a particle cloud to the life of a drawn component: enabling may start it, each late frame
 * moves its clock on, and disabling wipes it.
 */
#include "engine/anim/particles/Particles.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

void Particles::describe(Fields& fields) {
    Visual::describe(fields);
    emitter.describe(fields);
}

void Particles::draw(DrawList& list) {
    if (count() == 0)
        return;
    const Paint paint{.texture = material.texture() ? material.texture() : emitter.sprite, .blend = emitter.blend};
    for (const Quad& corners : quads(node(), {list.right(), list.up(), list.eye()}))
        list.quad(paint, corners);
}

void Particles::onEnable() {
    Visual::onEnable();
    // Without autoplay the cloud stays empty until something restarts it.
    if (emitter.autoplay)
        restart();
}

void Particles::onDisable() {
    Visual::onDisable();
    clear();
}

void Particles::onLateFrame() {
    advance(GameTime::get().delta(), node());
}

}  // namespace engine
