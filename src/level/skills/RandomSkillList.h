#pragma once

#include "engine/scene/Component.h"

/// The element combinations won in this run. It lives on the director's node.
class RandomSkillList : public engine::Component {
public:
    static inline engine::Ref<RandomSkillList> instance;

    /// The buff of the skill picked last; -1 before the first pick.
    static int SetBuffId();
    /// The latest of `combid`, or -1.
    int GetCombId() const { return combid.empty() ? -1 : combid.back(); }

    std::vector<int> combid;  ///< Their buffs, in the order they were granted.
    bool iscomb = false;      ///< One has been earned.

private:
    void onCreate() override { instance = this; }
};
