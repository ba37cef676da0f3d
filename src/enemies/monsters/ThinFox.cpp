/*
 * Teaches the fox a fan and a volley, and closes in by one range for both. Only the fan keeps
 * mayDecide() from passing, so chooseAttack() can run during a volley and must itself keep that
 * volley from starting over.
 */
#include "enemies/monsters/ThinFox.h"

#include "config/MonsterSkills.h"
#include "enemies/Blows.h"
#include "enemies/skills/SkillFanControl.h"
#include "enemies/skills/TelegraphSkills.h"

namespace {

constexpr int kFanSlot = 0, kBurstSlot = 1;

}  // namespace

void ThinFox::onCreate() {
    traits = {.runState = 2, .standsByTrigger = true, .standNote = "1"};
    learn<SkillFanControl>({.id = MonsterSkills::kFoxArcherFan, .state = 3, .clip = "stand", .warning = "hint"});
    learn<SkillBurstControl>({.id = MonsterSkills::kFoxArcherBurst, .state = 4, .clip = "skill2"});
}

// It can draw a fan in the middle of a volley.
bool ThinFox::mayDecide() const {
    return !skillIn(kFanSlot).holdsState();
}

void ThinFox::chooseAttack() {
    if (!closeIn(IsPlayerInRange()))
        return;
    const int slot = skills.GetAvailableSkillIdx();
    // During a volley the burst slot is turned away here if it is drawn again, while a drawn fan
    // goes through.
    if (slot == SkillSlots::kNone || skillIn(slot).holdsState())
        return;
    if (slot == kBurstSlot)
        announceShot();
    skillIn(slot).play();
}
