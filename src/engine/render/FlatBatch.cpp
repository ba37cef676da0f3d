/*
 * Packs unlit vertices for the GPU and groups their triangles into runs that need one draw call
 * each.
 */
#include "engine/render/FlatBatch.h"

#include <algorithm>

namespace engine {

namespace {

// Blend is left out because addVertices() has already put it into the vertices' alpha.
bool shareDrawCall(const Paint& a, const Paint& b) {
    return a.texture == b.texture && a.material == b.material && a.verbatim == b.verbatim;
}

}  // namespace

std::uint32_t FlatBatch::addVertices(std::span<const Vertex> added, Blend blend) {
    const auto base = std::uint32_t(vertices.size());
    for (const auto& [position, uv, color] : added) {
        const float alpha = std::clamp(color.a, 0.0f, 1.0f);
        vertices.push_back({position, uv, toPixel({rgb(color) * alpha, blend == Blend::Additive ? 0 : alpha})});
    }
    return base;
}

void FlatBatch::clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

FlatBatch::Run& FlatBatch::runFor(const Paint& paint) {
    // Only the last run is tried, which keeps the drawing order. A new run starts at the present
    // end of `indices`, so this must come before its indices are added.
    if (runs.empty() || !shareDrawCall(runs.back().paint, paint))
        runs.push_back({paint, indices.size(), 0});
    return runs.back();
}

}  // namespace engine
