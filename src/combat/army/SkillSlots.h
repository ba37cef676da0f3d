#pragma once

#include <vector>

/// The cooldowns of a monster's skills, one slot a skill. They carry over from one life to the next.
class SkillSlots {
public:
    static constexpr int kNone = -1;

    /// Adds a skill that is ready, and gives its slot.
    int add(float coolTime);
    void clear() { slots.clear(); }

    /// True also for a slot that does not exist.
    bool IsSkillInCool(int idx) const;
    void ResetSkillCd(int idx);
    /// One of the ready slots, each as likely, or `kNone`.
    int GetAvailableSkillIdx() const;
    void UpdateSkillCd();

private:
    struct Slot {
        float coolTime, left = 0;
    };
    std::vector<Slot> slots;
};
