/*
 * Implements the vector, angle, rotation and colour helpers, with degrees at the interface and
 * radians only inside. The `Vec2` overloads go through the `Vec3` ones with z at 0, and
 * `lookRotation` builds on `yawOf` and `fromEuler`. Degenerate input, such as a vector too short
 * to have a direction, gets a fixed answer instead of a division by zero.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

// Takes an angle in -180..180: -90 becomes 270, while a tiny negative such as -0.00005 becomes 0
// and not nearly 360.
float wrapTo360(float degrees) {
    constexpr float kRoundingNoise = 1e-4f;
    return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Vec3 normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kShortestDirection ? v / length : kZero;
}

Vec2 normalized(Vec2 v) {
    return normalized(Vec3(v, 0));
}

float angleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < kShortestDirection * kShortestDirection)
        return 0;
    // Rounding can push the quotient just past 1, where `acos` gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float angleBetween(Vec2 a, Vec2 b) {
    return angleBetween(Vec3(a, 0), Vec3(b, 0));
}

Vec3 moveToward(Vec3 from, Vec3 target, float step) {
    const float distance = glm::distance(from, target);
    // The test for 0 matters when `step` is negative: without it, equal points would divide 0 by
    // 0.
    return distance <= step || distance == 0 ? target : from + (target - from) / distance * step;
}

float yawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

float turnBetween(float from, float to) {
    // `remainder` takes off the nearest multiple of 360: from 350 to 10 the difference is -340,
    // which gives 20.
    return std::remainder(to - from, 360.0f);
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Quat fromYaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp);
}

// Reads the angles off the turned axes. Pitch comes out in -90..90 before wrapping, as `level` is
// never negative, and the cosine of the pitch cancels out of the roll's quotient.
Vec3 toEuler(Quat rotation) {
    const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    const float level = glm::length(flat(forward));
    const float pitch = glm::degrees(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll turn about the same axis: call it all yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? glm::degrees(std::atan2(-right.z, right.x)) : yawOf(forward);
    const float roll = vertical ? 0 : glm::degrees(std::atan2(right.y, up.y));
    return {wrapTo360(pitch), wrapTo360(yaw), wrapTo360(roll)};
}

Quat lookRotation(Vec3 direction) {
    const Vec3 unit = normalized(direction);
    return fromEuler({glm::degrees(std::atan2(-unit.y, glm::length(flat(unit)))), yawOf(unit), 0});
}

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so it has to reach the end.
    // "#ff000080" gives red with an alpha of 128 / 255.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    return text.size() == 7 ? hex(bits) : hex(bits >> 8, float(bits & 0xff) / 255);
}

}  // namespace engine
