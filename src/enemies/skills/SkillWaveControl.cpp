#include "enemies/skills/SkillWaveControl.h"

#include "config/tables/SkillTables.h"
#include "enemies/Blows.h"
#include "enemies/Monster.h"
#include "enemies/skills/SkillWaveBeam.h"

using namespace engine;

namespace {

/// The beams follow each other as if the wave had this far to go, whatever its length.
constexpr float kNominalLength = 20;

}  // namespace

SkillWaveControl::SkillWaveControl(Monster& owner, const Move& move, const WaveStyle& style)
    : Skill(owner, move),
      row(CfgSkillShockWave::byId(move.id)),
      recovers(style.recovers),
      warning(owner.node().at(move.warning)) {
    for (const auto& [name, offset, share] : style.beams) {
        SkillWaveBeam& beam = owner.node().at<SkillWaveBeam>(name);
        beam.node().setLocalPosition(kForward * (offset + share * row.wave_length));
        beam.SetSphereRadius(row.wave_width);
        beamItems.push_back(beam);
    }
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
    warning.showBar((last.node().localPosition().z + last.radius()) * ownerScale(), 2 * last.radius() * ownerScale());
    windUp();
    owner.sequence()
        .then(warning.fillOver(row.prepare_time))
        .call([this] { LaunchFireBeam(); })
        .wait(recovers)
        .call([this] { end(); });
}

void SkillWaveControl::LaunchFireBeam() {
    warning.hide();
    const float damage = owner.CalCritHuntVal() * row.dmg_times;
    const float interval = kNominalLength / row.wave_speed / float(beamItems.size());

    Sequence eruptions = owner.sequence();
    for (const Ref<SkillWaveBeam>& beam : beamItems) {
        eruptions.call([this, beam, damage] {
            beam->erupt(damage);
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
