#pragma once

#include "config/BuffRange.h"

class ArmyItem;

/// What the hero's blows can do to a monster for a while. Applying one again restarts its time.
/// Slow, weakness and poison share the look "poisEff", so the first to end hides it; paralysis has "paraEff".
class Debuffs {
public:
    explicit Debuffs(ArmyItem& monster) : monster(monster) {}

    void SetSlowRateBuff();
    void SetAttackDownBuff();
    void SetContDotBuff();
    void SetParalyState(float seconds);
    void RemoveAllDebuff();
    /// One physics step.
    void BuffTimeUpdate();

    bool isSlowRate() const { return slow.running; }
    bool isSlowAtk() const { return weakness.running; }
    bool isContDot() const { return poison.running; }
    bool isParalysis() const { return paralysis.running; }
    /// 1, or more while it is slowed.
    float attackIntervalFactor() const;

    void SetPoisEffVis(bool flag) const;
    void SetParaEffVis(bool flag) const;

private:
    struct Countdown {
        bool running = false;
        float left = 0;
        /// True in the step in which it ends.
        bool runsOut();
    };

    void afflict(Countdown& debuff, float seconds, int buffId);
    void ContDotUpdate();
    void GetContDotHurt();

    ArmyItem& monster;
    Countdown slow, weakness, poison, paralysis;
    float untilPoisonTick = 0;
};
