// A wave that a buff sends out flies slowly enough to meet every monster on its way.

#include "checker/Specimen.h"
#include "checker/Topics.h"
#include "combat/buffs/BuffAddWave.h"
#include "config/tables/EffectBuffTables.h"

namespace checker {
namespace {

constexpr float kProbeInterval = 0.2f;

void checkWave(Report& report, const CfgBuffAddWave& row) {
    const Specimen wave("Prefabs/ExtraItem/" + row.effect_missile);
    const engine::Json fields = fieldsOf(wave.root().require<BuffAddWave>());
    report.require(fields.at("speed").get<float>() * kProbeInterval < 2 * fields.at("range").get<float>(),
                   wave.placeOf(wave.root()), "the wave can fly past a monster between two looks");
}

}  // namespace

void checkBuffs(Report& report) {
    for (const CfgBuffAddWave& row : CfgBuffAddWave::rows())
        report.attempt(placeOf(row), [&] { checkWave(report, row); });
}

}  // namespace checker
