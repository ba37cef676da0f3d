#pragma once

#include <array>
#include <optional>

#include "engine/render/FlatBatch.h"
#include "engine/render/View.h"
#include "engine/render/shapes/Mesh.h"

namespace engine {

class Visual;

/// What one camera is about to draw. Visuals add world-space triangles to it.
/// Moving a few thousand vertices on the CPU is far cheaper than a draw call for each limb and prop, so all solids
/// of a frame become one mesh.
class DrawList {
public:
    /// A patterned floor: a stretch of `floors`.
    struct Floor {
        const Visual* visual;
        const Material* material;
        Vec3 origin;
        std::size_t first, count;
    };

    /// Starts afresh. `light` is the way that the light travels.
    void begin(const View& view, Vec3 light);
    /// Lets a visual draw itself.
    void add(Visual& visual);
    /// Puts everything in the order it is drawn in: floors from the top down, translucent things from far to near.
    void finish();

    /// Where the camera is and how it is turned, for billboards and ribbons.
    Vec3 eye() const { return view().eye; }
    Vec3 right() const { return view().right; }
    Vec3 up() const { return view().up; }
    const View& view() const { return *currentView; }
    Vec3 light() const { return lightDirection; }
    /// Whether any of a sphere may be in view.
    bool sees(Vec3 centre, float radius) const { return view().sees(centre, radius); }

    /// Unlit, translucent and two-sided; hidden by solid things, but never fighting with a floor they lie on.
    /// All that one visual adds stays in order, and visuals are sorted from far to near.
    void triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    /// The corners go round the quad, either way.
    void quad(const Paint& paint, const std::array<Vertex, 4>& corners);
    /// A ribbon: left and right vertices in turn.
    void strip(const Paint& paint, std::span<const Vertex> vertices);

    /// A mesh in the way that its material's shader asks for.
    void mesh(const Mesh& mesh, const Mat4& transform, const Material& material);
    /// A dark line of `width` world units around a welded mesh.
    void outline(const Mesh& hull, const Mat4& transform, float width);
    /// A mesh flattened onto the floor. Where shadows overlap they are no darker.
    void shadow(const Mesh& mesh, const Mat4& flatten, float opacity);

    // What has been gathered, for the GPU.
    Mesh floors;
    std::vector<Floor> floorRuns;
    FlatBatch shadows;
    Mesh solids;
    FlatBatch translucent;

private:
    /// Translucent triangles that wait to be sorted: a stretch of `unsortedIndices`.
    struct Layer {
        Paint paint;
        int order;
        float distance;
        std::size_t first, count;
    };

    void translucentMesh(const Mesh& mesh, const Mat4& transform, const Material& material);
    void addLayer(const Paint& paint, std::size_t firstIndex);

    std::optional<View> currentView;
    Vec3 lightDirection{0, -1, 0};
    const Visual* drawing = nullptr;
    std::optional<float> drawingDistance;
    std::vector<Layer> layers;
    std::vector<std::uint32_t> unsortedIndices;
};

}  // namespace engine
