#include "core/CoreComponents.h"

#include "core/curves/UnitGenerateCurve.h"
#include "core/lighting/LightmapRoot.h"
#include "core/lighting/PrefabLightmapsData.h"
#include "core/pools/PoolManager.h"

void addCoreComponents(engine::ComponentTypes& types) {
    types.add<GameDevTools::PoolManager, LightmapRoot, PrefabLightmapsData, UnitGenerateCurve>();
}
