#pragma once

#include <memory>
#include <vector>

#include "engine/render/FlatBatch.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/Target.h"
#include "engine/render/shapes/Mesh.h"

namespace engine::gl {

/// What the passes share on the GPU: the shaders, the buffers that triangles stream through, and the targets.
class Device {
public:
    enum class Use { Frame, Panel };

    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// Whether the CPU does the GPU's work.
    bool isSoftware() const;

    /// A target that is kept for as long as every frame asks for it.
    const Target& target(Use use, PixelSize size, int samples);
    void dropIdleTargets();

    /// Makes a mesh's or a batch's triangles the ones that `drawTriangles` counts in.
    void upload(const Mesh& mesh);
    void upload(const FlatBatch& batch);
    void drawTriangles(std::size_t firstIndex, std::size_t indexCount);
    /// Draws a whole batch. With an eye it is in the world, else on the screen.
    void draw(const FlatBatch& batch, const Mat4& toClip, const Vec3* eye);

    Shaders shaders;

private:
    struct KeptTarget {
        Use use;
        int samples;
        std::unique_ptr<Target> target;
        bool asked = true;
    };

    const Program& useFlatShader(const Paint& paint, bool inWorld);

    unsigned buffers[2] = {};  ///< Vertices and indices.
    std::vector<KeptTarget> targets;
};

}  // namespace engine::gl
