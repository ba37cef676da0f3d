#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

class Material;
class Texture;

/// A corner of an unlit triangle: in screen units for a Painter (which ignores z), in the world for a DrawList.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;  ///< Multiplies the texture. Alpha is not premultiplied.
};

/// The two triangles of four corners that go round a quad.
inline constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

enum class Blend { Alpha, Additive };

constexpr auto enumNames(Blend) {
    return std::array{"alpha", "additive"};
}

/// How unlit triangles are filled. Neighbours with the same texture and material share a draw call.
struct Paint {
    const Texture* texture = nullptr;  ///< None: the vertex colours alone.
    Blend blend = Blend::Alpha;
    /// On the screen only: a material whose shader cuts a hole, with "_Center" measured from the screen's middle.
    const Material* material = nullptr;
    /// On the screen only: the texture is opaque and has a texel for each pixel, so it is copied as it is, with no
    /// tint, filter or blending. A software rasteriser does that several times as fast.
    bool verbatim = false;
};

}  // namespace engine
