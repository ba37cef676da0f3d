#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Visual.h"

namespace engine {

struct ShapeMeshes;

/// Makes one thing of the shapes on and below a node, a creature or a grove: they share its material (so one
/// colour flashes them all), its outline and its shadow. Disabling it hides them.
class Model : public Visual {
public:
    void describe(Fields& fields) override;
    /// The shapes come one by one, each on its own layer.
    void draw(DrawList&) override {}
    void drawPart(DrawList& list, const ShapeMeshes& part, const Mat4& transform) const;
    bool hasBones() const { return bool(bones); }

    float outline = 0;   ///< Its width in world units.
    bool shadow = true;  ///< It falls at the height of the model's node, unless "_ShadowPlane" says otherwise.

private:
    void onCreate() override;
    void drawShadow(DrawList& list, const ShapeMeshes& part, const Mat4& transform) const;

    Ref<Node> bones;  ///< Where the shapes are, if not on and below the model's own node.
};

}  // namespace engine
