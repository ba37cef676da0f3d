/*
 * Adds seven component types of the core folders to the registry passed in; managers that code
 * attaches itself, such as AudioManager, are not among them.
 */
#include "core/CoreComponents.h"

#include "core/curves/UnitGenerateCurve.h"
#include "core/lighting/LightmapRoot.h"
#include "core/lighting/PrefabLightmapsData.h"
#include "core/log/DebugLogSwitch.h"
#include "core/pools/PoolManager.h"
#include "core/scenes/Loading.h"
#include "core/ui/UIDepth.h"

void addCoreComponents(engine::ComponentTypes& types) {
    types.add<GameDevTools::PoolManager, LightmapRoot, Loading, PrefabLightmapsData, UIDepth, UnitGenerateCurve>();
    types.add<DebugLogSwitch>();
}
