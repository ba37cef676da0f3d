#pragma once

#include <cstdint>

#include "engine/anim/particles/Emitter.h"

namespace engine {

/// The random numbers of one particle: the same seed gives the same draws, in every frame.
class ParticleDice {
public:
    explicit ParticleDice(std::uint32_t seed) : state(scramble(seed)) {}

    /// From 0 up to 1.
    float share() {
        state += kGoldenRatio;
        return float(scramble(state) >> 8) / (1 << 24);
    }
    float within(Emitter::Range range) { return range.low + (range.high - range.low) * share(); }

private:
    static constexpr std::uint32_t kGoldenRatio = 0x9e3779b9;

    static std::uint32_t scramble(std::uint32_t bits) {
        bits = (bits ^ (bits >> 16)) * 0x7feb352d;
        bits = (bits ^ (bits >> 15)) * 0x846ca68b;
        return bits ^ (bits >> 16);
    }

    std::uint32_t state;
};

}  // namespace engine
