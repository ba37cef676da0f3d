/*
 * Builds one of two rhinos from _type: the hammer learns a slam and a dash, the axe a sweep and a
 * three-beam wave. Only the set of skills differs; choosing and playing them is left to the base
 * class for both.
 */
#include "enemies/monsters/XiniuLeader.h"

#include "config/MonsterSkills.h"
#include "enemies/skills/SkillCircleControl.h"
#include "enemies/skills/SkillDashControl.h"
#include "enemies/skills/SkillSectorControl.h"
#include "enemies/skills/SkillWaveControl.h"

void XiniuLeader::onCreate() {
    traits = {.diesLikeBoss = true};
    // _type is read only at creation, so changing it later does not exchange the skills. A value
    // other than 1 or 2 learns none.
    if (_type == kHammer)
        HammerInit();
    else if (_type == kAxe)
        AxeInit();
}

void XiniuLeader::HammerInit() {
    constexpr float kReachFactor = 1;
    learn<SkillCircleControl>(
        {.id = MonsterSkills::kRhinoSlam, .state = 2, .clip = "skill1", .warning = "hint3", .blowEffect = "hitGrdEff"},
        StrikeStyle{.recovers = 1.5f}, kReachFactor);
    learn<SkillDashControl>(
        {.id = MonsterSkills::kRhinoDash, .state = 8, .clip = "skill3", .warning = "hint4", .blowEffect = "sprintEff"},
        DashStyle{.staysWide = true});
}

void XiniuLeader::AxeInit() {
    learn<SkillSectorControl>({.id = MonsterSkills::kRhinoSweep,
                               .state = 4,
                               .clip = "skill1",
                               .windUpEffect = "setorEff",
                               .blowEffect = "blowEff"},
                              StrikeStyle{.lasts = 2.2f, .warnsUntilBlow = true, .outlivesOwner = true});
    // The f suffix matters in these fractions: as integers 2 / 3 would be 0 and 4 / 3 would be 1,
    // and the even steps of two thirds would be lost.
    learn<SkillWaveControl>(
        {.id = MonsterSkills::kRhinoWave, .state = 5, .clip = "skill2", .warning = "hint2"},
        WaveStyle{.beams = {{{"waveEff1", 15, 0}, {"waveEff2", 15, 2 / 3.0f}, {"waveEff3", 15, 4 / 3.0f}}},
                  .recovers = 1.4f});
}
