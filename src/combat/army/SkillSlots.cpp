/*
 * Counts down skill cooldowns and draws a random skill among those that are ready.
 */
#include "combat/army/SkillSlots.h"

#include "engine/base/Random.h"
#include "engine/time/GameTime.h"

using namespace engine;

int SkillSlots::add(float coolTime) {
    slots.push_back({coolTime});
    return int(slots.size()) - 1;
}

bool SkillSlots::IsSkillInCool(int idx) const {
    return idx < 0 || idx >= int(slots.size()) || slots[size_t(idx)].left > 0;
}

void SkillSlots::ResetSkillCd(int idx) {
    // at() throws for a missing slot, including kNone, which turns into a huge index.
    Slot& slot = slots.at(size_t(idx));
    slot.left = slot.coolTime;
}

int SkillSlots::GetAvailableSkillIdx() const {
    std::vector<int> ready;
    for (int idx = 0; idx < int(slots.size()); ++idx)
        if (!IsSkillInCool(idx))
            ready.push_back(idx);
    // The upper end must be exclusive, or the index could run past the list.
    return ready.empty() ? kNone : ready[size_t(randomRange(0, int(ready.size())))];
}

void SkillSlots::UpdateSkillCd() {
    for (Slot& slot : slots)
        if (slot.left > 0)
            slot.left -= deltaTime();
}
