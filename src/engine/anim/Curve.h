#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The value at `t` (0..1) of a curve that runs straight between evenly spaced values, of which there is at least one.
template <class Value>
Value valueAlong(const std::vector<Value>& curve, float t) {
    const float place = std::clamp(t, 0.f, 1.f) * float(curve.size() - 1);
    const auto before = size_t(place);
    return blend(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - float(before));
}

}  // namespace engine
