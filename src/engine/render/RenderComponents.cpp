/*
 * Registers the component types for rendering, shapes included, with the given ComponentTypes in a
 * single call, so a new one has to join this list.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProfile.h"
#include "engine/render/shapes/GroundShape.h"
#include "engine/render/shapes/Model.h"
#include "engine/render/shapes/Quad.h"
#include "engine/render/shapes/Shape.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void addRenderComponents(ComponentTypes& types) {
    types.add<Camera, Light, PostVolume, Model, Shape, GroundShape, Quad>();
}

}  // namespace engine
