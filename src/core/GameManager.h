#pragma once

#include "core/GameSwitches.h"
#include "core/UnitySingleton.h"

/// Puts the panel manager, the audio manager and the debug overlay on the node, unless they exist elsewhere.
void attachCoreManagers(engine::Node& node);

/// Base of the game-wide manager: it holds the game's switches, and its node carries the other lasting managers.
template <class T>
class GameManager : public UnitySingleton<T>, public GameSwitches {
public:
    void describe(engine::Fields& fields) override { describeSwitches(fields); }

protected:
    void onCreate() override {
        UnitySingleton<T>::onCreate();
        if (this->isDuplicate())
            return;
        becomeCurrent();
        attachCoreManagers(this->node());
    }

private:
    GameManager() = default;
    friend T;
};
