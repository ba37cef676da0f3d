/*
 * Picks the switches in force; values written to the fallback set before a manager exists do not
 * carry over to it.
 */
#include "core/GameSwitches.h"

#include "core/Singleton.h"
#include "engine/content/Fields.h"

GameSwitches& GameSwitches::get() {
    GameSwitches* managers = current();
    return managers ? *managers : Singleton<GameSwitches>::Instance();
}

void GameSwitches::describeSwitches(engine::Fields& fields) {
    fields("unityMode", unityMode)("releaseMode", releaseMode)("debugLogSwitch", debugLogSwitch);
}
