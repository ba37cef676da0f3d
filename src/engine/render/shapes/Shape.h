#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Visual.h"
#include "engine/render/shapes/Primitive.h"

namespace engine {

class Model;
struct ShapeMeshes;

/// The primitives that one node carries: a limb, a prop, a floor. In a Model it takes that model's material,
/// outline and shadow, unless its own material has a shader other than the toon one.
class Shape : public Visual {
public:
    void describe(Fields& fields) override;
    void draw(DrawList& list) override;

    /// Built when they are first asked for, so a run that draws nothing builds none.
    const ShapeMeshes& meshes();

    Ref<Model> model;  ///< Set by the model that it belongs to.

private:
    std::vector<Primitive> parts;
    const ShapeMeshes* built = nullptr;
};

}  // namespace engine
