#pragma once

#include <map>

#include "engine/render/gl/Program.h"

namespace engine::gl {

/// The game's shaders, each variant compiled when it is first used. A software rasteriser pays for every
/// instruction of every pixel, so what a surface does not need is left out rather than branched around.
class Shaders {
public:
    enum class Kind { Solid, Flat, Sky };
    enum Feature : unsigned {
        Textured = 1 << 0,
        Floor = 1 << 1,
        Lightmapped = 1 << 2,
        InWorld = 1 << 3,
        CircleHole = 1 << 4,
        RectHole = 1 << 5,
        Verbatim = 1 << 6,
    };

    /// Makes a variant the program in use.
    const Program& use(Kind kind, unsigned features);

private:
    std::map<std::pair<Kind, unsigned>, Program> programs;
};

}  // namespace engine::gl
