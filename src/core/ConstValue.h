#pragma once

/// The activity points at which the three daily chests open.
namespace ConstValue {

inline constexpr int TaskActivity50 = 50;
inline constexpr int TaskActivity100 = 100;
inline constexpr int TaskActivity150 = 150;

}  // namespace ConstValue
