#pragma once

#include "core/Seam.h"

namespace engine {
class Fields;
}

/// What the foundation needs of the game-wide manager, which inherits these fields.
class GameSwitches : public Seam<GameSwitches> {
public:
    /// The manager's switches; while there is no manager, a set with the default values.
    static GameSwitches& get();

    virtual ~GameSwitches() = default;

    /// Resets the daily data if the calendar day has changed, and says whether it has.
    virtual bool initCheckOverDay() { return false; }

    bool unityMode = true;        ///< developer mode: the game runs without a host
    bool releaseMode = false;     ///< silences the logging gate
    bool debugLogSwitch = false;  ///< shows the debug overlay

    bool MusicSwitch = false;  ///< lets music and effects play
    int guidecode = 0;         ///< the tutorial's stage

protected:
    /// The switches that the first scene sets.
    void describeSwitches(engine::Fields& fields);
};
