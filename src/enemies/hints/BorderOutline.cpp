/*
 * Turns the bars into ground lines once and finds the room from where those lines cross. The
 * crossings give a bounding box, a random z inside it becomes a scan line, and the crossings of
 * that scan line bound x. Bars that move after construction change nothing.
 */
#include "enemies/hints/BorderOutline.h"

#include "core/log/Debugger.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {

constexpr float kParallel = 1e-3f;
/// The scan line starts and ends this far outside, so that it crosses walls that run straight along z.
constexpr float kOverhang = 1;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

BorderOutline::BorderOutline(Node& borders) : height(borders.position().y) {
    borders.visit([&](Node& bar) {
        if (&bar == &borders || !bar.activeInScene())
            return;
        const Vec3 half = bar.forward() * bar.localScale().z * 0.5f;
        const Vec3 start = bar.position() - half, end = bar.position() + half;
        walls.push_back({{start.x, start.z}, {end.x, end.z}});
    });
}

std::optional<Vec3> BorderOutline::GetRandomPos(float margin) const {
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Wall& wall : walls) {
        for (const Vec2 corner : crossings(wall)) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    // Without a crossing the bounds stay infinite and reversed, so this also catches an empty
    // outline.
    if (low.y >= high.y)
        return std::nullopt;

    const float z = randomRange(low.y + margin, high.y - margin);
    Debugger::Log("minZ:{},maxZ:{},结果:{}", low.y + margin, high.y - margin, z);
    const std::vector<Vec2> sides = crossings({{low.x - kOverhang, z}, {high.x + kOverhang, z}});
    if (sides.size() < 2)
        return std::nullopt;

    // Walls run on past their corners, so the room is between the two crossings nearest the middle.
    const float middle = (low.x + high.x) / 2;
    float left = low.x, right = high.x;
    // With crossings at x = -12, -10, 9 and 14 and a middle of 0, the room runs from -10 to 9.
    for (const Vec2 side : sides) {
        if (side.x < middle)
            left = std::max(left, side.x);
        else
            right = std::min(right, side.x);
    }
    return Vec3(randomRange(left + margin, right - margin), height, z);
}

std::vector<Vec2> BorderOutline::crossings(const Wall& line) const {
    std::vector<Vec2> points;
    for (const Wall& wall : walls)
        if (const std::optional<Vec2> point = TryGetIntersectPoint(line, wall))
            points.push_back(*point);
    return points;
}

std::optional<Vec2> BorderOutline::TryGetIntersectPoint(const Wall& a, const Wall& b) {
    const Vec2 alongA = a.endPos - a.startPos, alongB = b.endPos - b.startPos, between = b.startPos - a.startPos;
    const float area = cross(alongA, alongB);
    // Nearly parallel lines would divide by almost zero; a wall tested against itself also ends
    // here.
    if (std::abs(area) <= kParallel)
        return std::nullopt;
    // These are shares of the way along each line: for (0, 0) to (10, 0) against (4, -2) to (4, 6)
    // the area is 80, which gives 0.4 and 0.25 and the point (4, 0).
    const float onA = cross(between, alongB) / area, onB = cross(between, alongA) / area;
    if (onA <= 0 || onA >= 1 || onB <= 0 || onB >= 1)
        return std::nullopt;
    return a.startPos + alongA * onA;
}
