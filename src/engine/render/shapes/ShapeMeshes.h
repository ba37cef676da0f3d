#pragma once

#include "engine/render/shapes/Primitive.h"

namespace engine {

/// What a list of primitives becomes. Details (eyes, buttons, stripes) are only in the body.
struct ShapeMeshes {
    explicit ShapeMeshes(std::span<const Primitive> parts);

    /// Built once for each distinct list, and kept.
    static const ShapeMeshes& cached(const std::vector<Primitive>& parts);

    Mesh body;
    Mesh hull;    ///< Welded, so that it does not crack when it swells into an outline.
    Mesh shadow;  ///< With fewer sides.
    Sphere bounds;
};

}  // namespace engine
