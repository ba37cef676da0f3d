/*
 * Gives a group of shapes one material, outline and shadow. On creation the model claims the
 * shapes that belong to it by pointing them at itself; `drawPart` then puts one shape's meshes on
 * the draw list with the model's settings. Shadows are the same shapes pressed flat along the
 * light, each tested for visibility apart from its body.
 */
#include "engine/render/shapes/Model.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/shapes/Shape.h"
#include "engine/render/shapes/ShapeMeshes.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

constexpr Vec4 kDefaultFade{0, 1.5f, 0.7f, 0};  ///< z is the strength.
constexpr float kFullShadowOpacity = 0.42f;
constexpr float kGrazingLight = 0.05f;
constexpr float kShadowRange = 140;  ///< Further from the eye, a shadow is a few pixels in the fog.

/// Moves points along `light` onto the plane dot(plane.xyz, p) = plane.w.
Mat4 flattenOnto(Vec4 plane, Vec3 light) {
    const Vec3 normal(plane);
    // Takes p to p - light * (dot(normal, p) - w) / dot(normal, light). With the plane y = 0 and
    // light (0.5, -1, 0), the point (0, 2, 0) lands on (1, 0, 0). The light must not run along the
    // plane, which `drawShadow` checks first.
    return Mat4(1) - glm::outerProduct(Vec4(light / glm::dot(normal, light), 0), Vec4(normal, -plane.w));
}

}  // namespace

void Model::describe(Fields& fields) {
    Visual::describe(fields);
    fields("outline", outline)("shadow", shadow)("bones", bones);
}

void Model::onCreate() {
    for (Shape* shape : (bones ? *bones : node()).getAllBelow<Shape>()) {
        const Model* nearest = shape->node().getAbove<Model>();
        // A shape under a nested model is left to that one. A nearest model that contains this one
        // does not count as nested, which matters when the bones lie outside this node.
        const bool inInnerModel = nearest && nearest != this && !node().isWithin(nearest->node());
        if (!inInnerModel)
            shape->model = this;
    }
}

void Model::drawPart(DrawList& list, const ShapeMeshes& part, const Mat4& transform) const {
    const Sphere bounds = part.bounds.transformed(transform);
    if (!enabled() || bounds.radius == 0)
        return;
    // The outline reaches past the body, so the sphere is widened by it.
    if (list.sees(bounds.centre, bounds.radius + outline)) {
        list.mesh(part.body, transform, material);
        if (outline > 0 && material.shader == Material::Shader::Toon)
            list.outline(part.hull, transform, outline);
    }
    // Outside the test above, since a shadow can be in view when its body is not.
    if (shadow)
        drawShadow(list, part, transform);
}

void Model::drawShadow(DrawList& list, const ShapeMeshes& part, const Mat4& transform) const {
    const Vec4 plane = material.getVector("_ShadowPlane", {0, 1, 0, node().drawMatrix()[3].y});
    const Vec3 light = material.getVector("_ShadowProjDir", {list.light(), 0});
    // The light has to come down on the plane at a slope, about 3 degrees for a unit vector.
    // Anything flatter would stretch the shadow far out, and at zero `flattenOnto` would divide by
    // it.
    if (glm::dot(normalized(Vec3(plane)), light) > -kGrazingLight)
        return;
    const Mat4 flatten = flattenOnto(plane, light) * transform;
    const Sphere bounds = part.bounds.transformed(flatten);
    // The default strength of 0.7 gives an opacity of 0.294.
    if (glm::distance(bounds.centre, list.eye()) < kShadowRange && list.sees(bounds.centre, bounds.radius * 1.5f))
        list.shadow(part.shadow, flatten, kFullShadowOpacity * material.getVector("_ShadowFadeParams", kDefaultFade).z);
}

}  // namespace engine
