#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Paint.h"

namespace engine {

/// A Vertex as the GPU takes it. Its colour is premultiplied, and an additive one has no alpha, so that one blend
/// function and one draw call serve both kinds.
struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
};

/// Unlit triangles on their way to the GPU, in runs that can each be one draw call.
struct FlatBatch {
    struct Run {
        Paint paint;
        std::size_t first = 0;  ///< In `indices`.
        std::size_t count = 0;
    };

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;

    /// Stores vertices, and returns the index of the first.
    std::uint32_t addVertices(std::span<const Vertex> added, Blend blend);
    /// Adds triangles over stored vertices, to the last run if their paint allows it.
    template <class Indices>
    void addTriangles(const Paint& paint, const Indices& added, std::uint32_t base) {
        runFor(paint).count += added.size();
        for (const auto index : added)
            indices.push_back(base + index);
    }
    void clear();

private:
    Run& runFor(const Paint& paint);
};

inline Vec3 rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// Rounds channels of 0 to 1 to eight bits.
inline Pixel toPixel(Vec4 color) {
    const Vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), std::uint8_t(c.a)};
}

inline Vec4 fromPixel(Pixel pixel) {
    return Vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f;
}

}  // namespace engine
