#include "engine/ui/sprites/Patch.h"

namespace engine {

Patch::Patch(const Box2& area, Vec2 uvAtMin, Vec2 uvAtMax, Color color) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        points[count++] = {{glm::mix(area.min, area.max, corner), 0}, glm::mix(uvAtMin, uvAtMax, corner), color};
}

Patch Patch::cut(Vec2 point, Vec2 normal) const {
    Patch kept;
    for (size_t i = 0; i < count; ++i) {
        const Vertex &from = points[i], &to = points[(i + 1) % count];
        const float fromSide = glm::dot(Vec2(from.position) - point, normal);
        const float toSide = glm::dot(Vec2(to.position) - point, normal);
        if (fromSide >= 0)
            kept.points.at(kept.count++) = from;
        if (fromSide * toSide < 0) {
            const float t = fromSide / (fromSide - toSide);
            kept.points.at(kept.count++) = {blend(from.position, to.position, t), blend(from.uv, to.uv, t), from.color};
        }
    }
    return kept;
}

Patch Patch::faded(float alpha) const {
    Patch result = *this;
    for (Vertex& corner : result.points)
        corner.color.a *= alpha;
    return result;
}

}  // namespace engine
