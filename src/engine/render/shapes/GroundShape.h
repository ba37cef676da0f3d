#pragma once

#include <optional>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/Visual.h"

namespace engine {

/// A translucent figure in its node's xz plane, for warnings and slashes: a disc, a ring, a sector or a bar.
/// Its bright edge lies just inside the figure and keeps its width however the node is scaled.
/// The material's "_Color" tints it, and "_FillAmount" grows it from the node.
class GroundShape : public Visual {
public:
    void describe(Fields& fields) override;
    void draw(DrawList& list) override;

    float radius = 1;
    float innerRadius = 0;
    float angle = 360;        ///< In degrees, centred on +z.
    std::optional<Vec2> bar;  ///< Length along +x from the node, and width; takes the place of the round figure.
    Color color{1, 0.1f, 0.17f, 0.6f};
    Color edgeColor{1, 0.66f, 0.55f, 1};
    float edge = 0.25f;  ///< In world units.
    bool swept = false;  ///< A slash: it thins and fades toward its anticlockwise end, and has no edge.

private:
    /// The figure as rungs in the world, each from its inner to its outer side.
    struct Rung {
        Vec3 inner, outer;
    };

    std::vector<Rung> rungs(const Mat4& transform) const;
    void drawFill(DrawList& list, const std::vector<Rung>& figure) const;
    void drawEdges(DrawList& list, const std::vector<Rung>& figure, Vec3 normal) const;
    void drawEdge(DrawList& list, const std::vector<Vec3>& loop, Vec3 normal) const;
    Color tinted(Color base, float opacity) const;
};

}  // namespace engine
