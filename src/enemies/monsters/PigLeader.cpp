/*
 * Builds one of two pigs from _type: the club pig learns a sweep and a roll, the staff pig a slam,
 * a whirl and a volley. Both go through the same chooseAttack(), which draws an available slot,
 * closes in until the reach test passes and then plays it. endSkill() changes what the base class
 * is told when a staff pig is dead.
 */
#include "enemies/monsters/PigLeader.h"

#include "config/MonsterSkills.h"
#include "core/Util.h"
#include "enemies/skills/SkillCircleControl.h"
#include "enemies/skills/SkillDashControl.h"
#include "enemies/skills/SkillSectorControl.h"
#include "enemies/skills/TelegraphSkills.h"

namespace {

// These follow the learning order in MoodGunInit(): slam 0, whirl 1, volley 2. If that order
// changes, these must change with it.
constexpr int kSlamSlot = 0, kBurstSlot = 2;

}  // namespace

void PigLeader::onCreate() {
    traits = {.diesLikeBoss = true};
    if (_type == kClub)
        WolfGunInit();
    else if (_type == kStaff)
        MoodGunInit();
}

void PigLeader::WolfGunInit() {
    learn<SkillSectorControl>({.id = MonsterSkills::kPigClubSweep,
                               .state = 4,
                               .clip = "skill1",
                               .windUpEffect = "zhuLYB_skill1",
                               .blowEffect = "blowEff"},
                              StrikeStyle{.lasts = 2.2f, .warnsUntilBlow = true});
    learn<SkillDashControl>({.id = MonsterSkills::kPigClubDash,
                             .state = 8,
                             .clip = "skill2",
                             .warning = "hint4",
                             .windUpEffect = "zhuLYB_skill21",
                             .blowEffect = "zhuLYB_skill2_fangun"},
                            DashStyle{.pause = 0.5f, .staysWide = true});
}

void PigLeader::MoodGunInit() {
    // Worked out once from the node's x scale at creation, so the scale has to be final by then.
    const float reachFactor = Util::CalCircleActScl(0.9f, node().localScale().x);
    learn<SkillCircleControl>({.id = MonsterSkills::kPigStaffSlam,
                               .state = 2,
                               .clip = "skill1",
                               .warning = "hint3",
                               .windUpEffect = "zhuGZ_skill1",
                               .blowEffect = "blowEff"},
                              StrikeStyle{.recovers = 1.5f, .outlivesOwner = true}, reachFactor);
    learn<SkillPinwheelControl>({.id = MonsterSkills::kPigStaffWhirl, .state = 5, .clip = "skill2"});
    learn<SkillBurstControl>(
        {.id = MonsterSkills::kPigStaffBurst, .state = 9, .clip = "skill3", .windUpEffect = "shotEff"});
}

// The volley starts from where the slam would.
void PigLeader::chooseAttack() {
    const int slot = skills.GetAvailableSkillIdx();
    // Slot 2 is tested with the reach of slot 0, while slots 0 and 1 use their own. kNone must be
    // ruled out first, as it is no index for skillIn(); with nothing available the pig does not
    // close in either.
    if (slot != SkillSlots::kNone && closeIn(skillIn(slot == kBurstSlot ? kSlamSlot : slot).heroInReach()))
        skillIn(slot).play();
}

// A whirl or a volley that its death cuts short is ready again in its next life.
void PigLeader::endSkill(int slot) {
    // The test names no slot, so it covers the slam as well. The club pig passes its slot on even
    // when dead.
    HeavyMonster::endSkill(isDead && _type == kStaff ? SkillSlots::kNone : slot);
}
