/*
 * Draws a particle cloud on a canvas, tinted with the graphic's own colour.
 */
#include "engine/anim/particles/UiParticles.h"

#include "engine/ui/Brush.h"

namespace engine {

void UiParticles::paint(Brush& brush) const {
    for (Quad& corners : quads(node(), {})) {
        for (Vertex& corner : corners) {
            // The quads come in world space, built for the default view, and are taken back into
            // the node's space here.
            corner.position = node().toLocal(corner.position);
            corner.color = corner.color * color;
        }
        brush.polygon({.texture = emitter.sprite, .blend = emitter.blend}, corners);
    }
}

void UiParticles::onEnable() {
    if (emitter.autoplay)
        restart();
}

}  // namespace engine
