/*
 * Applies the order once, at start: to the node's own Canvas, or to each Visual found then.
 */
#include "core/ui/UIDepth.h"

#include "engine/render/Visual.h"
#include "engine/ui/Canvas.h"

using namespace engine;

void UIDepth::onStart() {
    if (isUI) {
        node().getOrAdd<Canvas>().order = order;
        return;
    }
    for (Visual* visual : node().getAllBelow<Visual>())
        visual->sortingOrder = order;
}
