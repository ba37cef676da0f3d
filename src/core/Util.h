#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/scene/Owner.h"

namespace engine {
class Node;
}  // namespace engine

namespace Util {

// Time stamps count from 1970-01-01 08:00, so that at UTC+8 the local ones are Unix time.

/// Of the local time, in seconds.
int GetTimeStampSec();
/// Of the local time, in milliseconds.
std::string GetTimeStamp();
/// Of UTC, in milliseconds or else seconds.
std::int64_t GetTimeStamp(bool isMinseconds);

/// The Chinese numeral of 1 to 99; "一" for any other number.
std::string ConvertDightToChese(int val);

/// The distance on the ground, heights ignored.
float CalTwoPositionLen(engine::Vec3 a, engine::Vec3 b);
inline bool JudgeTwoVec3Equ(engine::Vec3 a, engine::Vec3 b) {
    return a == b;
}
/// Whether the point lies within a ground ellipse whose half-axes are √5 times `x` and `z`.
bool IsPointInCircle(engine::Vec3 point, engine::Vec3 centerPoint, float x, float z);
/// Whether `val` lies between the first two elements, both included.
inline bool IsValInRgeArr(std::span<const int> rgeArr, int val) {
    return rgeArr[0] <= val && val <= rgeArr[1];
}

// The local scale that gives a telegraph its size in the world, under a monster of scale `roleScl`.

float CalCircleActScl(float scale, float roleScl);
float CalSetorActScl(float scale, float roleScl);
engine::Vec3 GetRoleFormatScale(engine::Vec3 oriScl, float roleSclX);

/// Restarts every active particle system at and below the node.
void RePlayParticleSystem(engine::Node& node);

/// Where the main camera shows a point of the world, in the local space of a rectangle on a canvas.
engine::Vec3 WorldPointToUILocalPoint(engine::Vec3 point, const engine::Node& cavTsf);

/// Counts from `sta` to `end`, giving `cb` the first number at once and another every `scIntv` seconds, then calls
/// `endCb`. The count ends with its owner.
engine::Tween NumTtScrollDeal(const engine::Owner& owner, int sta, int end, std::function<void(int)> cb,
                              engine::Callback endCb, float scIntv);

}  // namespace Util
