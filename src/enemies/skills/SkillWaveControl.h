#pragma once

#include "enemies/Warning.h"
#include "enemies/skills/Skill.h"

class SkillWaveBeam;
struct CfgSkillShockWave;

/// Where the classes' shock waves differ.
struct WaveStyle {
    /// A child of the monster, and how far ahead it erupts: `offset` plus a share of the row's `wave_length`.
    struct Beam {
        const char* name;
        float offset, share;
    };

    std::array<Beam, 3> beams;
    float recovers;  ///< Seconds from the first eruption to the end.
};

/// A shock wave: a lane fills, then three beams erupt along it one after another, all with one damage roll.
class SkillWaveControl : public Skill {
public:
    SkillWaveControl(Monster& owner, const Move& move, const WaveStyle& style);

    /// A wave flies as if it had 20 units to go, whatever its length.
    static float waveFlyTm(const CfgSkillShockWave& row);

    float coolTime() const override;
    float reach() const override;
    void reset() override;
    /// Fills the lane by a fixed step, and launches the wave when it is full.
    void UpdateWaveHint();

private:
    void begin() override;
    void LaunchFireBeam();

    const CfgSkillShockWave& row;
    const float recovers;
    Warning warning;
    std::vector<engine::Ref<SkillWaveBeam>> beamItems;
    engine::Tween beamSeq;
};
