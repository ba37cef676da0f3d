#pragma once

#include "engine/tween/Tween.h"

class LevelManger;

/// The meter of the hero's ultimate, and its show: the screen darkens, and he fights on above the cover, unhurt.
class Ultimate {
public:
    explicit Ultimate(LevelManger& director) : director(director) {}

    /// Empties the meter, and takes its size and its charge per hit from the settings and the talents.
    void reset();
    /// Spends energy if negative; otherwise charges one hit's worth.
    void AddSkillEnergy(float subVal);
    float curSklVal() const { return energy; }

    /// Spends the meter and starts the show.
    void unleash();

private:
    void setStaged(bool flag) const;

    LevelManger& director;
    float energy = 0, armyAddEnergy = 1, armyMaxEnergy = 10;
    engine::Tween criAtkSeq;
};
