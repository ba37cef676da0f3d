#pragma once

#include <cstdint>

#include "engine/base/Service.h"

namespace engine {

/// A seedable stream of random numbers (SplitMix64), the same on every machine. Close seeds give unrelated streams.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}
    void reseed(std::uint64_t seed) { state = seed; }

    /// `min` up to but not including `max`; `min` if the range is empty.
    int range(int min, int max) { return max <= min ? min : int(min + std::int64_t(next() % span(min, max))); }

    /// 0 up to but not including `max`, which may pass an int; 0 if the range is empty. Below the int's top it draws
    /// what `range(0, max)` would.
    std::int64_t below(std::int64_t max) { return max <= 0 ? 0 : std::int64_t(next() % std::uint64_t(max)); }

    /// `min` up to and including `max`.
    float range(float min, float max) { return min + (max - min) * unit(); }

    /// 0 to 1, both included.
    float unit() { return float(next() >> 40) / float((1 << 24) - 1); }

private:
    static std::uint64_t span(int min, int max) { return std::uint64_t(std::int64_t(max) - min); }

    std::uint64_t next() {
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    std::uint64_t state;
};

/// The stream that the game's rules draw from. What is only seen keeps streams of its own.
class Random : public Service<Random>, public RandomStream {
public:
    using RandomStream::RandomStream;
};

inline int randomRange(int min, int max) {
    return Random::get().range(min, max);
}

inline float randomRange(float min, float max) {
    return Random::get().range(min, max);
}

}  // namespace engine
