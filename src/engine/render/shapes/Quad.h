#pragma once

#include "engine/render/Visual.h"

namespace engine {

/// An unlit rectangle in the world that shows its material's "_MainTex" in its "_Color": a dropped item, a glow.
class Quad : public Visual {
public:
    enum class Facing {
        Camera,  ///< A billboard.
        Up,      ///< Lying in the node's xz plane, its top toward +z.
        Node,    ///< Standing in the node's xy plane.
    };

    void describe(Fields& fields) override;
    void draw(DrawList& list) override;

    Vec2 size{1};
    Vec2 pivot{0.5f};  ///< The point of it that is on the node; (0, 0) is the bottom left corner.
    Facing facing = Facing::Camera;
};

}  // namespace engine
