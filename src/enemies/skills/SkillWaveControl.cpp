/*
 * Sends a row of beams erupting along a lane that fills first. The constructor places and sizes
 * the beams from the row, begin() shows the lane and times the skill, and LaunchFireBeam() starts
 * the eruptions in a sequence of their own.
 */
#include "enemies/skills/SkillWaveControl.h"

#include "config/tables/SkillTables.h"
#include "enemies/Blows.h"
#include "enemies/Monster.h"
#include "enemies/skills/SkillWaveBeam.h"

using namespace engine;

SkillWaveControl::SkillWaveControl(Monster& owner, const Move& move, const WaveStyle& style)
    : Skill(owner, move),
      row(CfgSkillShockWave::byId(move.id)),
      recovers(style.recovers),
      warning(owner.node().at(move.warning)) {
    for (const auto& [name, offset, share] : style.beams) {
        SkillWaveBeam& beam = owner.node().at<SkillWaveBeam>(name);
        // An offset of 2 and a share of 0.5 put the beam 7 ahead when `wave_length` is 10.
        beam.node().setLocalPosition(kForward * (offset + share * row.wave_length));
        beam.SetSphereRadius(row.wave_width);
        beam.SetDamageTime(row.dmg_times);
        beamItems.push_back(beam);
    }
}

float SkillWaveControl::waveFlyTm(const CfgSkillShockWave& row) {
    constexpr float kNominalLength = 20;
    // A speed of 10 gives 2 seconds, which three beams divide into gaps of about 0.67.
    return kNominalLength / row.wave_speed;
}

float SkillWaveControl::coolTime() const {
    return row.cool_time;
}

float SkillWaveControl::reach() const {
    return row.wave_length;
}

void SkillWaveControl::begin() {
    faceHero();
    const SkillWaveBeam& last = *beamItems.back();
    // The bar reaches the far edge of the last beam, so the style must list the farthest one last.
    // At z 10 with radius 3.8 it is 13.8 long and 7.6 wide, before the monster's scale.
    warning.showBar((last.node().localPosition().z + last.radius()) * ownerScale(), 2 * last.radius() * ownerScale());
    windUp();
    // The wait does not include the eruptions, which run in `beamSeq`: `recovers` alone decides
    // when the skill ends after the launch.
    owner.sequence()
        .then(warning.fillOver(row.prepare_time))
        .call([this] { LaunchFireBeam(); })
        .wait(recovers)
        .call([this] { end(); });
}

void SkillWaveControl::UpdateWaveHint() {
    if (warning.fillBy(Warning::kFillStep))
        LaunchFireBeam();
}

void SkillWaveControl::LaunchFireBeam() {
    warning.hide();
    // Rolled once, outside the loop, so that the beams share it.
    const float damage = owner.CalCritHuntVal();
    const float interval = waveFlyTm(row) / float(beamItems.size());

    Sequence eruptions = owner.sequence();
    for (const Ref<SkillWaveBeam>& beam : beamItems) {
        beam->SetDamage(damage);
        // The beam is captured by value because these calls run after the loop is over.
        eruptions.call([this, beam] {
            playEffect(beam->node());
            beam->SetColiderEnable(true);
            playSound(row.audio_shoot);
        });
        eruptions.wait(interval);
    }
    beamSeq.replace(eruptions);
}

void SkillWaveControl::reset() {
    warning.hide();
    for (const Ref<SkillWaveBeam>& beam : beamItems)
        beam->node().hide();
}
