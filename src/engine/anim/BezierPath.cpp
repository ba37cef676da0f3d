/*
 * Turns waypoints into a row of samples along a smooth cubic curve, each with its distance from
 * the start, and answers every query from that row. The constructor fills it once; a lookup first
 * brings the distance into range, then finds the samples on both sides and mixes them. Lengths are
 * therefore sums of short straight chords, and the distances must never fall from one sample to
 * the next.
 */
#include "engine/anim/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 32;
/// How far a segment's control points lie from its ends, as a share of the segment's straight length.
constexpr float kHandleLength = 1.f / 3;

/// The direction in which the curve passes a waypoint: halfway between arriving and leaving.
Vec3 passingDirection(std::span<const Vec3> points, size_t index, bool closed) {
    const size_t count = points.size();
    const Vec3 here = points[index];
    // An open end has no neighbour on one side and uses itself, which leaves a zero difference
    // there. Adding the count before subtracting 1 keeps the unsigned index from wrapping: 0 of 4
    // gives 3.
    const Vec3 before = closed || index > 0 ? points[(index + count - 1) % count] : here;
    const Vec3 after = closed || index + 1 < count ? points[(index + 1) % count] : here;
    return normalized(normalized(here - before) + normalized(after - here));
}

// On a length of 10, a distance of 13 becomes 3 with Loop, 7 with Reverse and 10 with Stop; -3
// becomes 7, 3 and 0. The length must be above 0, as the modulo divides by it.
float wrap(float distance, float length, PathEnd end) {
    switch (end) {
        case PathEnd::Loop: return glm::mod(distance, length);
        case PathEnd::Reverse: return length - std::abs(glm::mod(distance, 2 * length) - length);
        case PathEnd::Stop: break;
    }
    return std::clamp(distance, 0.f, length);
}

}  // namespace

BezierPath::BezierPath(std::span<const Vec3> waypoints, bool closed) {
    if (waypoints.empty())
        return;
    // This sample must come first: the loop below measures each new distance from the last one
    // stored.
    samples.push_back({waypoints[0], passingDirection(waypoints, 0, closed), 0});

    const size_t segments = closed ? waypoints.size() : waypoints.size() - 1;
    for (size_t from = 0; from < segments; ++from) {
        const size_t to = (from + 1) % waypoints.size();
        const Vec3 start = waypoints[from], finish = waypoints[to];
        const float handle = glm::distance(start, finish) * kHandleLength;
        // Equal neighbours, or a closed path of one waypoint, make a segment with no length and no
        // direction, so it adds no samples.
        if (handle == 0)
            continue;
        const Vec3 leave = start + passingDirection(waypoints, from, closed) * handle;
        const Vec3 arrive = finish - passingDirection(waypoints, to, closed) * handle;
        // Starts at 1 because the point at 0 is already stored as the end of what came before.
        for (int step = 1; step <= kSamplesPerSegment; ++step) {
            const float t = float(step) / kSamplesPerSegment;
            const Vec3 middle = glm::mix(leave, arrive, t);
            // Repeated mixing yields the cubic's point, and the line between the last two helpers
            // is its tangent, which gives the direction.
            const Vec3 behind = glm::mix(glm::mix(start, leave, t), middle, t);
            const Vec3 ahead = glm::mix(middle, glm::mix(arrive, finish, t), t);
            const Vec3 point = glm::mix(behind, ahead, t);
            const float distance = length() + glm::distance(samples.back().point, point);
            samples.push_back({point, normalized(ahead - behind), distance});
        }
    }
}

Vec3 BezierPath::pointAt(float distance, PathEnd end) const {
    return sampleAt(distance, end).point;
}

Vec3 BezierPath::directionAt(float distance, PathEnd end) const {
    return sampleAt(distance, end).direction;
}

// Projects the point onto each chord, held within its ends. If it falls 1.5 along a chord that
// starts at 4, the answer is 5.5. On a tie the earlier place wins, and a path without chords gives
// 0.
float BezierPath::distanceNearest(Vec3 point) const {
    float smallestGap = std::numeric_limits<float>::max();
    float nearest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        const Sample &from = samples[i - 1], &to = samples[i];
        const Vec3 heading = normalized(to.point - from.point);
        const float along = std::clamp(glm::dot(point - from.point, heading), 0.f, to.distance - from.distance);
        const float gap = glm::distance(point, from.point + heading * along);
        if (gap < smallestGap) {
            smallestGap = gap;
            nearest = from.distance + along;
        }
    }
    return nearest;
}

BezierPath::Sample BezierPath::sampleAt(float distance, PathEnd end) const {
    if (length() == 0)
        return {samples.empty() ? Vec3(0) : samples[0].point, Vec3(0), 0};

    // No distance below the first sample's 0 may reach the search, or there would be no sample
    // before the one found.
    distance = std::max(wrap(distance, length(), end), 0.f);
    const auto to = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (to == samples.end())
        return samples.back();
    const Sample& from = *std::prev(to);
    // The search finds the first sample strictly beyond the distance, so the divisor is above 0.
    const float t = (distance - from.distance) / (to->distance - from.distance);
    return {glm::mix(from.point, to->point, t), normalized(glm::mix(from.direction, to->direction, t)), distance};
}

}  // namespace engine
