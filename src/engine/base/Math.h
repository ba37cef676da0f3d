#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The world is left-handed: +x right, +y up, +z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// The one screen that the game sees, whatever the window's size. Its origin is at the bottom left.
inline constexpr Vec2 kScreenSize{1080, 1920};

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 normalized(Vec3 v);
Vec2 normalized(Vec2 v);

/// 0..180; 0 if either vector is zero.
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Vec2 a, Vec2 b);

/// The vector laid on the ground plane.
constexpr Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

constexpr Vec3 withY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

/// The point at most `step` further along the way to `target`.
Vec3 moveToward(Vec3 from, Vec3 target, float step);

/// The heading of a direction: 0 along +z, 90 along +x.
float yawOf(Vec3 direction);

/// The shortest signed turn from one angle to another, -180..180.
float turnBetween(float from, float to);

/// Rolls about z, then pitches about x, then yaws about y.
Quat fromEuler(Vec3 degrees);
Quat fromYaw(float degrees);

/// Each angle in 0..360.
Vec3 toEuler(Quat rotation);

/// The upright rotation whose forward is `direction`; none for a zero direction.
Quat lookRotation(Vec3 direction);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
    }
    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);
    static constexpr Color from(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    constexpr Vec4 vec() const { return {r, g, b, a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// The value at `t` on the line from `a` (0) to `b` (1); not clamped.
template <class T>
T blend(T a, T b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}

inline Color blend(Color a, Color b, float t) {
    return Color::from(blend(a.vec(), b.vec(), t));
}

inline Quat blend(Quat a, Quat b, float t) {
    return glm::slerp(a, b, t);
}

}  // namespace engine
