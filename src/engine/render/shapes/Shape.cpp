/*
 * Draws a node's primitives from meshes shared by equal part lists, through the model or on its
 * own.
 */
#include "engine/render/shapes/Shape.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/shapes/Model.h"
#include "engine/render/shapes/ShapeMeshes.h"
#include "engine/scene/Node.h"

namespace engine {

void Shape::describe(Fields& fields) {
    Visual::describe(fields);
    fields("parts", parts);
}

const ShapeMeshes& Shape::meshes() {
    // The pointer is kept and the list is not compared again, so parts must be final before the
    // first call.
    if (!built)
        built = &ShapeMeshes::cached(parts);
    return *built;
}

void Shape::draw(DrawList& list) {
    const Mat4 transform = node().drawMatrix();
    if (model && material.shader == Material::Shader::Toon)
        model->drawPart(list, meshes(), transform);
    else if (const Sphere bounds = meshes().bounds.transformed(transform); list.sees(bounds.centre, bounds.radius))
        list.mesh(meshes().body, transform, material);
}

}  // namespace engine
