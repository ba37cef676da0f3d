/*
 * Works out one bone's offset at a moment, by easing between the two keys around it and adding the
 * sine waves, and retimes a clip that another inherits. Keys must be in order of time, as they are
 * searched by halving, and each pose needs an entry for every bone.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// The share of the time before a blow that is wind-up; the rest is the strike itself.
constexpr float kWindUpShare = 0.8f;

float eased(Clip::Approach approach, float t) {
    switch (approach) {
        case Clip::Approach::Smooth: return t * t * (3 - 2 * t);
        case Clip::Approach::In: return t * t;
        case Clip::Approach::Out: return t * (2 - t);
        case Clip::Approach::Linear: break;
    }
    return t;
}

// Before the first key its pose holds, and after the last key that one's. In between, the later
// key decides the easing.
BoneOffset between(const std::vector<Clip::Key>& keys, size_t bone, float time) {
    if (keys.empty())
        return {};
    const auto to = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
    if (to == keys.begin())
        return to->pose[bone];
    const Clip::Key& from = *std::prev(to);
    if (to == keys.end())
        return from.pose[bone];

    const float t = eased(to->approach, (time - from.time) / (to->time - from.time));
    const BoneOffset &a = from.pose[bone], &b = to->pose[bone];
    return {glm::mix(a.move, b.move, t), glm::mix(a.turn, b.turn, t), glm::mix(a.size, b.size, t)};
}

}  // namespace

BoneOffset Clip::sample(size_t bone, float time) const {
    BoneOffset offset = between(keys, bone, time);
    for (const Wave& wave : waves) {
        if (wave.bone == bone) {
            const float cycles = time * wave.frequency - wave.lag;
            offset.*wave.channel += wave.amplitude * std::sin(2 * std::numbers::pi_v<float> * cycles);
        }
    }
    return offset;
}

void Clip::stretchTo(float seconds) {
    const float factor = seconds / length;
    for (Key& key : keys)
        key.time *= factor;
    // Keeps the number of cycles in the clip: at twice the length, 3 a second become 1.5.
    for (Wave& wave : waves)
        wave.frequency /= factor;
    hold *= factor;
    blow *= factor;
    length = seconds;
}

void Clip::moveBlowTo(float time) {
    // Moving a blow from 1 to 1.5 takes a key at 0.5 to 0.75, but one at 0.9 just shifts to 1.4.
    // An earlier blow squeezes all the keys before it. The old blow must be above 0.
    const float stretchedUntil = time < blow ? blow : blow * kWindUpShare;
    for (Key& key : keys)
        key.time = key.time < stretchedUntil ? key.time * time / blow : key.time + time - blow;
    length += time - blow;
    blow = time;
}

}  // namespace engine
