#pragma once

#include "engine/scene/Rect.h"

namespace engine {

enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

constexpr auto enumNames(Align) {
    return std::array{"bottomLeft", "bottom", "bottomRight", "left", "center", "right", "topLeft", "top", "topRight"};
}

/// Where something of that size lies when it is aligned in `room`.
inline Box2 aligned(Vec2 size, const Box2& room, Align align) {
    const Vec2 min = room.min + (room.size() - size) * Vec2(int(align) % 3, int(align) / 3) / 2.0f;
    return {min, min + size};
}

}  // namespace engine
