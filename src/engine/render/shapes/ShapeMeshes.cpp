#include "engine/render/shapes/ShapeMeshes.h"

#include <algorithm>
#include <list>

namespace engine {

namespace {

/// Unless it says otherwise, a part is a detail if it is this much smaller than the largest.
constexpr float kDetailRatio = 0.3f;

int shadowSides(int sides) {
    return std::min(sides, std::max(6, sides * 2 / 3));
}

}  // namespace

ShapeMeshes::ShapeMeshes(std::span<const Primitive> parts) {
    std::vector<Mesh> meshes;
    float largest = 0;
    for (const Primitive& part : parts)
        largest = std::max(largest, meshes.emplace_back(part.mesh(part.sides)).bounds().radius);

    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Primitive& part = parts[i];
        const bool isDetail = part.detail.value_or(part.glow || meshes[i].bounds().radius < largest * kDetailRatio);
        const Mesh welded = isDetail ? Mesh() : meshes[i].welded();
        const Mesh coarse = isDetail ? Mesh() : part.mesh(shadowSides(part.sides)).welded();
        for (const Mat4& copy : part.copies()) {
            body.append(meshes[i], copy);
            hull.append(welded, copy);
            shadow.append(coarse, copy);
        }
    }
    bounds = body.bounds();
}

const ShapeMeshes& ShapeMeshes::cached(const std::vector<Primitive>& parts) {
    // Lists that differ do so at their length or their first numbers, so a walk is quick even over a whole game's.
    static std::list<std::pair<std::vector<Primitive>, ShapeMeshes>> cache;
    const auto found = std::ranges::find_if(cache, [&](const auto& entry) { return entry.first == parts; });
    return found != cache.end() ? found->second : cache.emplace_back(parts, ShapeMeshes(parts)).second;
}

}  // namespace engine
