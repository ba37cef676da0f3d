#pragma once

#include <array>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InSine, OutSine, InOutSine, OutBack };

constexpr auto enumNames(Ease) {
    return std::array{"linear", "inQuad", "outQuad", "inSine", "outSine", "inOutSine", "outBack"};
}

/// The progress after a fraction `t` of the time: exactly 0 at 0 and 1 at 1. A fraction out of 0..1 is clamped into it,
/// and NaN is 1.
float eased(Ease ease, float t);

}  // namespace engine
